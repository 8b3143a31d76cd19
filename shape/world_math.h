#pragma once

namespace tolv {

// The world's own sine, cosine and arc tangent. For every float argument each returns the
// float nearest to the exact value (round to nearest), worked out from IEEE +, -, x and /
// alone, so the same frames come out on every IEEE machine and compiler. Infinities, NaNs
// and signed zeros give what the C library gives.
float WorldSin(float x);
float WorldCos(float x);
// WorldCos(x) and WorldSin(x) with one argument reduction between them.
void WorldCosSin(float x, float* c, float* s);
float WorldAtan2(float y, float x);

}  // namespace tolv
