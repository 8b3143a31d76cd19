#include <array>
#include <cstdint>

#include "game/random.h"

namespace tolv {

namespace {

// The table is the SplitMix64 stream from state 0, each 64-bit output stored least
// significant byte first. Computed by the compiler, so it is constant data like any other.
constexpr std::array<uint8_t, kRandomBytesSize> MakeRandomBytes() {
  std::array<uint8_t, kRandomBytesSize> table{};
  uint64_t state = 0;
  for (int k = 0; k < kRandomBytesSize / 8; ++k) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    for (int b = 0; b < 8; ++b) {
      table[8 * k + b] = static_cast<uint8_t>(z >> (8 * b));
    }
  }
  return table;
}

}  // namespace

constinit const std::array<uint8_t, kRandomBytesSize> RandomBytes = MakeRandomBytes();

}  // namespace tolv
