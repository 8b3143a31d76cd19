#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sdl/font_fault.h"

namespace tolv {

// Reads a whole font file of at most maxBytes into a buffer of its own (freed with
// std::free). Opened without waiting and only if it is a plain file: a FIFO or a device
// named like the font must not hold up the start. nullptr, with the reason, on any fault.
uint8_t* ReadFontFile(const char* path, size_t maxBytes, size_t* size, FontFault* fault);

}  // namespace tolv
