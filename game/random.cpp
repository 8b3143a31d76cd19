#include "game/random.h"

namespace tolv {

void Seed(Random* random, int32_t seed) {
  // Any seed lands on a table position; a negative one wraps like the positive ones.
  const int32_t position = seed % kRandomBytesSize;
  random->pos = position < 0 ? position + kRandomBytesSize : position;
}

namespace {

uint8_t NextByte(Random* random) {
  const uint8_t byte = RandomBytes[random->pos];
  random->pos += 1;
  if (random->pos >= kRandomBytesSize) {
    random->pos -= kRandomBytesSize;
  }
  return byte;
}

}  // namespace

int32_t Next(Random* random, int32_t range) {
  const uint32_t high = NextByte(random);
  const uint32_t low = NextByte(random);
  const uint32_t value = high * 256u + low;
  return static_cast<int32_t>((value * static_cast<uint32_t>(range)) >> 16);
}

}  // namespace tolv
