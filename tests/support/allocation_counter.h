#pragma once

#include <cstdint>

namespace tolv {

// Calls of the global operator new since the program started. Linking the
// allocation_counter library replaces the allocation functions to count them; the game's
// layers allocate only through new, so a frame that leaves this unchanged allocated nothing.
int64_t AllocationCount();

}  // namespace tolv
