#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// Feeds raw bytes to the runner's script parser and checks what it reports: accepted
// events in frame order with every argument in range and within the caller's capacity,
// checks in rising frames below a maker line of printable names, or one terminated error line
// naming the script. Shared by the fuzzer and the replay tests of the inputs it has found.

// Returns true when the parser kept its contract; otherwise describes the breach in why.
bool CheckScriptParse(const uint8_t* data, size_t size, char* why, size_t whySize);

}  // namespace tolv
