// tolvarenk-mathhash: one hash of the world's sine, cosine and arc tangent over 2^24
// arguments spread across every exponent (every 256th float, and pairs of them), to compare
// machines and builds that have no MPFR: the same line means the same bits.
//   tolvarenk-mathhash
#include <bit>
#include <cstdint>
#include <cstdio>

#include "shape/world_math.h"

namespace tolv {

namespace {

struct Hash {
  uint64_t value = 0xCBF29CE484222325ull;  // FNV-1a
  void Add(float f) {
    uint32_t bits = std::bit_cast<uint32_t>(f);
    if (f != f) bits = 0x7FC00000u;  // NaNs alike: their payloads are the machine's own
    for (int i = 0; i < 4; ++i) {
      value = (value ^ (bits & 0xFFu)) * 0x100000001B3ull;
      bits >>= 8;
    }
  }
};

}  // namespace

}  // namespace tolv

using namespace tolv;

int main() {
  Hash sin;
  Hash cos;
  Hash atan2;
  for (uint32_t i = 0; i < (1u << 24); ++i) {
    const float x = std::bit_cast<float>(i << 8 | (i >> 16 & 0xFFu));
    const float y = std::bit_cast<float>((i * 2654435761u) ^ 0x5A5A5A5Au);
    float c;
    float s;
    WorldCosSin(x, &c, &s);
    sin.Add(WorldSin(x));
    sin.Add(s);
    cos.Add(WorldCos(x));
    cos.Add(c);
    atan2.Add(WorldAtan2(y, x));
  }
  std::printf("sin %016llx cos %016llx atan2 %016llx\n", static_cast<unsigned long long>(sin.value),
              static_cast<unsigned long long>(cos.value), static_cast<unsigned long long>(atan2.value));
  return 0;
}
