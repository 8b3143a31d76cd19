// The world's sine and cosine: the argument reduced to r = |x| - q pi/2 with |r| <= pi/4,
// then a series in r. A quick reduction and a double evaluation settle the float nearly
// always; an exact reduction and a double-double evaluation settle the rest.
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
constexpr uint32_t kSinIsXBelow = 0x32800000u;   // 2^-26: sin x rounds to x below it
constexpr uint32_t kCosIsOneBelow = 0x39800000u;  // 2^-12: cos x rounds to 1 below it
constexpr float kNoReductionBelow = 0.78f;         // under pi/4
constexpr float kQuickReductionBelow = 0x1p19f;    // under 2^20 quarter turns

// The quarter turns in |x| (mod 4) and what is left over, |r| <= pi/4.
struct Reduced {
  int quadrant;
  Dd r;
};

// 192 bits of 2/pi from bit index `first` of kTwoOverPiBits on, as six words, most
// significant first.
void TwoOverPiWindow(int first, uint32_t window[6]) {
  const int word = first / 32;
  const int shift = first % 32;
  for (int j = 0; j < 6; ++j) {
    const uint32_t high = kTwoOverPiBits[word + j];
    const uint32_t low = kTwoOverPiBits[word + j + 1];
    window[j] = shift == 0 ? high : (high << shift) | (low >> (32 - shift));
  }
}

// |x| = m 2^e with m < 2^24 and |x| >= pi/4. m 2^e 2/pi mod 4 is m times a 192-bit window of
// 2/pi, mod 2^192: the bits of 2/pi above the window give multiples of 4, those below it
// less than 2^-166. Integer arithmetic only, so it is exact for every float, the largest
// included. The result has 2 bits of quarter turns, then 190 bits of fraction.
void QuarterTurns(uint32_t absBits, uint32_t y[6]) {
  const uint64_t m = (absBits & 0x7FFFFFu) | 0x800000u;
  const int e = static_cast<int>(absBits >> 23) - 150;
  uint32_t window[6];
  TwoOverPiWindow(e + 30, window);
  uint64_t carry = 0;
  for (int j = 5; j >= 0; --j) {
    const uint64_t t = m * window[j] + carry;
    y[j] = static_cast<uint32_t>(t);
    carry = t >> 32;
  }
}

// Rounds y to the nearest quarter turn: returns the quarter turns mod 4 and leaves the
// distance to it in y (190 bits of fraction, at most a half), *negative when y was rounded
// up. A fraction of a half or more counts as the next turn, leaving 1 - fraction.
int RoundToQuarterTurn(uint32_t y[6], bool* negative) {
  int quadrant = static_cast<int>(y[0] >> 30);
  y[0] &= 0x3FFFFFFFu;
  *negative = (y[0] & 0x20000000u) != 0;
  if (!*negative) return quadrant;
  uint64_t borrow = 1;  // two's complement: ~y + 1
  for (int j = 5; j >= 0; --j) {
    const uint64_t t = static_cast<uint64_t>(~y[j]) + borrow;
    y[j] = static_cast<uint32_t>(t);
    borrow = t >> 32;
  }
  y[0] &= 0x3FFFFFFFu;
  return (quadrant + 1) & 3;
}

// The fraction t = y 2^-190 as hi + lo: the top 53 bits exactly, the rest rounded.
Dd FractionAsDd(const uint32_t y[6]) {
  const uint64_t parts[3] = {(uint64_t{y[0]} << 32) | y[1], (uint64_t{y[2]} << 32) | y[3],
                             (uint64_t{y[4]} << 32) | y[5]};
  int lead = 0;
  while (lead < 3 && parts[lead] == 0) ++lead;
  if (lead == 3) return Dd{0.0, 0.0};
  const int shift = std::countl_zero(parts[lead]);
  const uint64_t next = lead + 1 < 3 ? parts[lead + 1] : 0;
  const uint64_t after = lead + 2 < 3 ? parts[lead + 2] : 0;
  const uint64_t top = shift == 0 ? parts[lead] : (parts[lead] << shift) | (next >> (64 - shift));
  const uint64_t rest = shift == 0 ? next : (next << shift) | (after >> (64 - shift));
  // top is the 64 bits from t's leading one down; its lowest bit is worth 2^topScale.
  const int topScale = -190 + 64 * (2 - lead) - shift;
  const double hi = static_cast<double>(top >> 11) * PowerOfTwo(topScale + 11);
  const double lo = (static_cast<double>(top & 0x7FFu) + static_cast<double>(rest) * 0x1p-64) *
                    PowerOfTwo(topScale);
  return Dd{hi, lo};
}

// The exact reduction, for every |x| >= pi/4: r = t pi/2 in double-double.
Reduced ReduceExact(uint32_t absBits) {
  uint32_t y[6];
  QuarterTurns(absBits, y);
  bool negative;
  const int quadrant = RoundToQuarterTurn(y, &negative);
  const Dd t = FractionAsDd(y);
  const Dd p = TwoProduct(t.hi, kHalfPi.hi);
  const Dd r = FastTwoSum(p.hi, p.lo + (t.hi * kHalfPi.lo + t.lo * kHalfPi.hi));
  return Reduced{quadrant, negative ? DdNegate(r) : r};
}

// |x| < 2^19, in double: q the nearest whole number of quarter turns, then r = |x| - q pi/2
// with pi/2 in three parts. |x| - q p1 and q p2 are exact, so r is off by about 2^-52 of
// itself.
Reduced ReduceQuick(double ax) {
  const double q = static_cast<double>(static_cast<int32_t>(ax * kTwoOverPi + 0.5));
  const double r = ((ax - q * kHalfPiParts[0]) - q * kHalfPiParts[1]) - q * kHalfPiParts[2];
  return Reduced{static_cast<int32_t>(q) & 3, Dd{r, 0.0}};
}

// The series in double, to about 2^-52 of the result, in pairs of terms (Estrin's
// order) so that a processor works on several at once.
double FastSin(Dd r) {
  const double z = r.hi * r.hi;
  const double z2 = z * z;
  const double* s = kSinSeries;
  const double p =
      (s[0] + z * s[1]) + z2 * ((s[2] + z * s[3]) + z2 * ((s[4] + z * s[5]) + z2 * s[6]));
  return r.hi + (r.lo + r.hi * (z * p));
}

double FastCos(Dd r) {
  const double z = r.hi * r.hi;
  const double z2 = z * z;
  const double* c = kCosSeries;
  const double p = (c[0] + z * c[1]) +
                   z2 * ((c[2] + z * c[3]) + z2 * ((c[4] + z * c[5]) + z2 * (c[6] + z * c[7])));
  return 1.0 + z * p;
}

// (-1)^k / (2k + first)!
Dd SeriesTerm(int k, int first) {
  const Dd c = kInverseFactorial[2 * k + first];
  return k % 2 == 0 ? c : DdNegate(c);
}

// The series in double-double, to about 2^-104: sum of (-1)^k r^(2k + first) / (2k + first)!
// up to r^29 (first 1: the sine) or r^28 (first 0: the cosine).
Dd SlowSeries(Dd r, int first) {
  constexpr int kLast = (kInverseFactorials - 2) / 2;
  const Dd r2 = DdMul(r, r);
  Dd sum = SeriesTerm(kLast, first);
  for (int k = kLast - 1; k >= 0; --k) sum = DdAdd(SeriesTerm(k, first), DdMul(r2, sum));
  return first == 1 ? DdMul(sum, r) : sum;
}

// Which of sin r and cos r gives sin x (or cos x), and whether negated: sin(q pi/2 + r) is
// sin r, cos r, -sin r, -cos r and sin(-x) = -sin x; cos(q pi/2 + r) is cos r, -sin r,
// -cos r, sin r.
struct Pick {
  bool cosR;
  bool negate;
};

Pick PickFor(int quadrant, bool cosine, bool xNegative) {
  if (cosine) return Pick{(quadrant & 1) == 0, quadrant == 1 || quadrant == 2};
  return Pick{(quadrant & 1) != 0, ((quadrant & 2) != 0) != xNegative};
}

// The float for one pick of a reduced argument: the double series when it settles the
// float, else the exact reduction and the double-double series.
float Settle(Reduced red, Pick pick, float x, uint32_t absBits, bool cosine) {
  float f;
  if (!RoundIfSure(pick.cosR ? FastCos(red.r) : FastSin(red.r), &f)) {
    if (std::bit_cast<float>(absBits) >= kNoReductionBelow) {
      red = ReduceExact(absBits);
      pick = PickFor(red.quadrant, cosine, x < 0.0f);
    }
    f = RoundToFloat(SlowSeries(red.r, pick.cosR ? 0 : 1));
  }
  return pick.negate ? -f : f;
}

Reduced Reduce(uint32_t absBits) {
  const float ax = std::bit_cast<float>(absBits);
  if (ax < kNoReductionBelow) return Reduced{0, Dd{ax, 0.0}};
  return ax < kQuickReductionBelow ? ReduceQuick(ax) : ReduceExact(absBits);
}

float SinOrCos(float x, uint32_t absBits, bool cosine) {
  const Reduced red = Reduce(absBits);
  return Settle(red, PickFor(red.quadrant, cosine, x < 0.0f), x, absBits, cosine);
}

}  // namespace

float WorldSin(float x) {
  const uint32_t absBits = std::bit_cast<uint32_t>(x) & kAbsMask;
  if (absBits >= kInfinityBits) return (x - x) / (x - x);  // NaN, as the C library gives
  if (absBits < kSinIsXBelow) return x;
  return SinOrCos(x, absBits, false);
}

float WorldCos(float x) {
  const uint32_t absBits = std::bit_cast<uint32_t>(x) & kAbsMask;
  if (absBits >= kInfinityBits) return (x - x) / (x - x);
  if (absBits < kCosIsOneBelow) return 1.0f;
  return SinOrCos(x, absBits, true);
}

void WorldCosSin(float x, float* c, float* s) {
  const uint32_t absBits = std::bit_cast<uint32_t>(x) & kAbsMask;
  if (absBits >= kInfinityBits || absBits < kCosIsOneBelow) {
    *c = WorldCos(x);
    *s = WorldSin(x);
    return;
  }
  const Reduced red = Reduce(absBits);
  const Pick pickCos = PickFor(red.quadrant, true, x < 0.0f);
  const Pick pickSin = PickFor(red.quadrant, false, x < 0.0f);
  // Both series at once (one is cos r, the other sin r), then each settled as it alone
  // would be.
  const double cosR = FastCos(red.r);
  const double sinR = FastSin(red.r);
  float f;
  if (RoundIfSure(pickCos.cosR ? cosR : sinR, &f)) {
    *c = pickCos.negate ? -f : f;
  } else {
    *c = Settle(red, pickCos, x, absBits, true);
  }
  if (RoundIfSure(pickSin.cosR ? cosR : sinR, &f)) {
    *s = pickSin.negate ? -f : f;
  } else {
    *s = Settle(red, pickSin, x, absBits, false);
  }
}

}  // namespace tolv
