#include <cstdint>

#include "game/random.h"

namespace {

// The table is the SplitMix64 stream from state 0, each 64-bit output stored least
// significant byte first. Computed by the compiler, so it is constant data like any other.
struct ByteTable {
  uint8_t bytes[kRandomBytesSize];
};

constexpr ByteTable MakeRandomBytes() {
  ByteTable table{};
  uint64_t state = 0;
  for (int k = 0; k < kRandomBytesSize / 8; ++k) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    for (int b = 0; b < 8; ++b) {
      table.bytes[8 * k + b] = static_cast<uint8_t>(z >> (8 * b));
    }
  }
  return table;
}

constexpr ByteTable kTable = MakeRandomBytes();

}  // namespace

// The declared array is spelled out entry by entry from the computed table: each macro
// level doubles the run of entries.
#define TOLV_BYTES_1(n) kTable.bytes[n]
#define TOLV_BYTES_2(n) TOLV_BYTES_1(n), TOLV_BYTES_1(n + 1)
#define TOLV_BYTES_4(n) TOLV_BYTES_2(n), TOLV_BYTES_2(n + 2)
#define TOLV_BYTES_8(n) TOLV_BYTES_4(n), TOLV_BYTES_4(n + 4)
#define TOLV_BYTES_16(n) TOLV_BYTES_8(n), TOLV_BYTES_8(n + 8)
#define TOLV_BYTES_32(n) TOLV_BYTES_16(n), TOLV_BYTES_16(n + 16)
#define TOLV_BYTES_64(n) TOLV_BYTES_32(n), TOLV_BYTES_32(n + 32)
#define TOLV_BYTES_128(n) TOLV_BYTES_64(n), TOLV_BYTES_64(n + 64)
#define TOLV_BYTES_256(n) TOLV_BYTES_128(n), TOLV_BYTES_128(n + 128)
#define TOLV_BYTES_512(n) TOLV_BYTES_256(n), TOLV_BYTES_256(n + 256)
#define TOLV_BYTES_1K(n) TOLV_BYTES_512(n), TOLV_BYTES_512(n + 512)
#define TOLV_BYTES_2K(n) TOLV_BYTES_1K(n), TOLV_BYTES_1K(n + 1024)
#define TOLV_BYTES_4K(n) TOLV_BYTES_2K(n), TOLV_BYTES_2K(n + 2048)
#define TOLV_BYTES_8K(n) TOLV_BYTES_4K(n), TOLV_BYTES_4K(n + 4096)
#define TOLV_BYTES_16K(n) TOLV_BYTES_8K(n), TOLV_BYTES_8K(n + 8192)
#define TOLV_BYTES_32K(n) TOLV_BYTES_16K(n), TOLV_BYTES_16K(n + 16384)

const uint8_t RandomBytes[kRandomBytesSize] = {TOLV_BYTES_32K(0)};
