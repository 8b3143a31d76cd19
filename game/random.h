#pragma once

#include <array>
#include <cstdint>

namespace tolv {

// A vessel's random source: a read position over a fixed table, so copying a vessel
// copies its future draws exactly.

constexpr int32_t kRandomBytesSize = 32768;
extern const std::array<uint8_t, kRandomBytesSize> RandomBytes;

struct Random {
  int32_t pos;
};

void Seed(Random* random, int32_t seed);

// A value in 0 .. range-1 from the next two bytes.
int32_t Next(Random* random, int32_t range);

}  // namespace tolv
