#pragma once

#include <cstdint>

#include "shape/world_math_dd.h"

namespace tolv {

// The constants of the world's sine, cosine and arc tangent (world_math_tables.cpp is
// written by tools/world_math/make_tables.py).

// 2/pi in binary, most significant bit first, after one word of zeros: word j bit b (from
// the top) is the bit worth 2^-(32 j + b - 31).
constexpr int kTwoOverPiWords = 12;
extern const uint32_t kTwoOverPiBits[kTwoOverPiWords];

// pi/2 as 33 bits + 33 bits + a double, so k times either of the first two is exact for
// k < 2^20; and 2/pi, nearest double.
extern const double kHalfPiParts[3];
extern const double kTwoOverPi;

extern const Dd kHalfPi;
extern const Dd kPiDd;

// atan(k/16) for k = 0..16.
extern const Dd kAtanSixteenths[17];

// The double series of sin r (from r^3 to r^15) and cos r (from r^2 to r^16), |r| <= pi/4:
// the first term left out is below 2^-54 of the result.
constexpr int kSinTerms = 7;
extern const double kSinSeries[kSinTerms];
constexpr int kCosTerms = 8;
extern const double kCosSeries[kCosTerms];

// 1/n! for n = 0..29 and 1/(2n+1) for n = 0..13: the series' coefficients.
constexpr int kInverseFactorials = 30;
extern const Dd kInverseFactorial[kInverseFactorials];
constexpr int kInverseOdds = 14;
extern const Dd kInverseOdd[kInverseOdds];

}  // namespace tolv
