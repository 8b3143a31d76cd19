// The world's arc tangent of y/x: the octant from the signs and sizes of x and y, then
// atan(z), 0 <= z <= 1, as atan(k/16) + atan(u) with u = (z - k/16) / (1 + z k/16),
// |u| <= 1/32. A double evaluation settles the float nearly always; a double-double one
// settles the rest.
#include <bit>
#include <cstdint>

#include "shape/world_math.h"
#include "shape/world_math_dd.h"
#include "shape/world_math_round.h"
#include "shape/world_math_tables.h"

namespace tolv {

namespace {

constexpr uint32_t kAbsMask = 0x7FFFFFFFu;
constexpr uint32_t kInfinityBits = 0x7F800000u;
constexpr uint32_t kSignBit = 0x80000000u;
// The floats nearest to pi, pi/2, pi/4 and 3 pi/4.
constexpr float kPiFloat = 0x1.921fb6p+1f;
constexpr float kHalfPiFloat = 0x1.921fb6p+0f;
constexpr float kQuarterPiFloat = 0x1.921fb6p-1f;
constexpr float kThreeQuarterPiFloat = 0x1.2d97c8p+1f;

constexpr int kFastTerms = 6;   // atan u in double: u to u^11
constexpr int kSlowTerms = 14;  // in double-double: u to u^27

// Where the angle lies: atan(z) taken from pi/2 when |y| > |x|, that taken from pi when
// x < 0; the sign is y's.
struct Octant {
  bool fromHalfPi;
  bool fromPi;
};

// (-1)^n / (2n + 1)
Dd OddTerm(int n) {
  return n % 2 == 0 ? kInverseOdd[n] : DdNegate(kInverseOdd[n]);
}

double FastAngle(double z, int k, Octant octant) {
  const double c = k * 0.0625;
  const double u = (z - c) / (1.0 + z * c);
  const double u2 = u * u;
  double p = OddTerm(kFastTerms - 1).hi;
  for (int n = kFastTerms - 2; n >= 1; --n) p = OddTerm(n).hi + u2 * p;
  double hi = kAtanSixteenths[k].hi;
  double lo = kAtanSixteenths[k].lo + (u + u * (u2 * p));
  if (octant.fromHalfPi) {
    hi = kHalfPi.hi - hi;
    lo = kHalfPi.lo - lo;
  }
  if (octant.fromPi) {
    hi = kPiDd.hi - hi;
    lo = kPiDd.lo - lo;
  }
  return hi + lo;
}

Dd SlowAngle(double num, double den, int k, Octant octant) {
  const Dd z = DdDiv(Dd{num, 0.0}, Dd{den, 0.0});
  const Dd c{k * 0.0625, 0.0};
  const Dd u = DdDiv(DdSub(z, c), DdAdd(Dd{1.0, 0.0}, DdMul(z, c)));
  const Dd u2 = DdMul(u, u);
  Dd p = OddTerm(kSlowTerms - 1);
  for (int n = kSlowTerms - 2; n >= 0; --n) p = DdAdd(OddTerm(n), DdMul(u2, p));
  Dd angle = DdAdd(kAtanSixteenths[k], DdMul(u, p));
  if (octant.fromHalfPi) angle = DdSub(kHalfPi, angle);
  if (octant.fromPi) angle = DdSub(kPiDd, angle);
  return angle;
}

// The angle for y and x among the zeros and infinities, as the C library gives it.
float SpecialAngle(float y, float x, uint32_t absY, uint32_t absX) {
  const bool xNegative = (std::bit_cast<uint32_t>(x) & kSignBit) != 0;
  float angle;
  if (absY == 0) {
    angle = xNegative ? kPiFloat : 0.0f;  // -0 counts as a negative x
  } else if (absY == kInfinityBits && absX == kInfinityBits) {
    angle = xNegative ? kThreeQuarterPiFloat : kQuarterPiFloat;
  } else if (absY == kInfinityBits || absX == 0) {
    angle = kHalfPiFloat;
  } else {  // x is infinite, y finite
    angle = xNegative ? kPiFloat : 0.0f;
  }
  return (std::bit_cast<uint32_t>(y) & kSignBit) != 0 ? -angle : angle;
}

}  // namespace

float WorldAtan2(float y, float x) {
  const uint32_t absY = std::bit_cast<uint32_t>(y) & kAbsMask;
  const uint32_t absX = std::bit_cast<uint32_t>(x) & kAbsMask;
  if (absY > kInfinityBits || absX > kInfinityBits) return x + y;  // a NaN
  if (absY == 0 || absX == 0 || absY == kInfinityBits || absX == kInfinityBits) {
    return SpecialAngle(y, x, absY, absX);
  }
  const double ay = std::bit_cast<float>(absY);
  const double ax = std::bit_cast<float>(absX);
  const Octant octant{ay > ax, x < 0.0f};
  const double num = octant.fromHalfPi ? ax : ay;
  const double den = octant.fromHalfPi ? ay : ax;
  const double z = num / den;
  const int k = static_cast<int>(z * 16.0 + 0.5);
  float f;
  if (!RoundIfSure(FastAngle(z, k, octant), &f)) f = RoundToFloat(SlowAngle(num, den, k, octant));
  return y < 0.0f ? -f : f;
}

}  // namespace tolv
