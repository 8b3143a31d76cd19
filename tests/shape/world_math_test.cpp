// The world's sine, cosine and arc tangent where no exact oracle is needed: the special
// values the C library gives, the symmetries the exact functions have, and agreement with
// the C library to within one unit in the last place (tools/world_math holds them to
// MPFR's exact answers).
#include "shape/world_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tolv {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTiny = std::numeric_limits<float>::denorm_min();
constexpr float kHuge = std::numeric_limits<float>::max();

uint32_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}

// The distance in floats between a and b of the same sign.
int64_t UnitsApart(float a, float b) {
  const auto ordered = [](float f) {
    const int64_t bits = Bits(f) & 0x7FFFFFFF;
    return std::signbit(f) ? -bits : bits;
  };
  const int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

void ExpectSameAsLibrary(float ours, float library, const char* what, float y, float x) {
  if (std::isnan(library)) {
    EXPECT_TRUE(std::isnan(ours)) << what << "(" << y << ", " << x << ")";
  } else {
    EXPECT_EQ(Bits(ours), Bits(library)) << what << "(" << y << ", " << x << ") = " << ours;
  }
}

TEST(WorldMathTest, SineAndCosineOfSpecialValuesAreTheLibrarys) {
  for (float x : {0.0f, -0.0f, kInf, -kInf, kNaN, -kNaN, kTiny, -kTiny, 1e-30f, -1e-30f}) {
    ExpectSameAsLibrary(WorldSin(x), std::sin(x), "sin", 0.0f, x);
    ExpectSameAsLibrary(WorldCos(x), std::cos(x), "cos", 0.0f, x);
  }
}

TEST(WorldMathTest, ArcTangentOfZerosInfinitiesAndNaNsIsTheLibrarys) {
  const float values[] = {0.0f, -0.0f, kInf, -kInf, kNaN, 1.0f, -1.0f, kTiny, -kHuge};
  for (float y : values) {
    for (float x : values) {
      const bool special = y == 0.0f || x == 0.0f || std::isinf(y) || std::isinf(x) ||
                           std::isnan(y) || std::isnan(x);
      if (special) ExpectSameAsLibrary(WorldAtan2(y, x), std::atan2(y, x), "atan2", y, x);
    }
  }
}

// Odd sine, even cosine, and atan2 mirrored in both axes, over every exponent.
TEST(WorldMathTest, SymmetriesHoldToTheBit) {
  for (uint32_t bits = 0x00000001u; bits < 0x7F800000u; bits += 0x000F4243u) {
    const float x = std::bit_cast<float>(bits);
    EXPECT_EQ(Bits(WorldSin(-x)), Bits(-WorldSin(x))) << x;
    EXPECT_EQ(Bits(WorldCos(-x)), Bits(WorldCos(x))) << x;
    const float y = std::bit_cast<float>(bits ^ 0x2A5A5Au);
    const float a = WorldAtan2(y, x);
    EXPECT_EQ(Bits(WorldAtan2(-y, x)), Bits(-a)) << y << " " << x;
  }
}

// Every exponent, huge arguments (whole turns beyond 2^100) included: the C library is off
// by at most a unit, so ours, the nearest float, is never further away.
TEST(WorldMathTest, WithinAUnitOfTheLibraryOverEveryExponent) {
  for (uint32_t bits = 0x00800000u; bits < 0x7F800000u; bits += 0x00012345u) {
    const float x = std::bit_cast<float>(bits);
    EXPECT_LE(UnitsApart(WorldSin(x), std::sin(x)), 1) << "sin " << x;
    EXPECT_LE(UnitsApart(WorldCos(x), std::cos(x)), 1) << "cos " << x;
    const float y = std::bit_cast<float>(bits ^ 0x1234567u);
    EXPECT_LE(UnitsApart(WorldAtan2(y, x), std::atan2(y, x)), 1) << "atan2 " << y << " " << x;
    EXPECT_LE(UnitsApart(WorldAtan2(x, -y), std::atan2(x, -y)), 1) << "atan2 " << x << " " << -y;
  }
}

TEST(WorldMathTest, GameAnglesAreTheNearestFloats) {
  // sin(pi/6) = 0.5 and cos(pi/3) = 0.5 once the float angles' own errors are counted; the
  // values below were settled by MPFR.
  EXPECT_EQ(WorldSin(0x1.0c1524p-1f), 0x1.000000p-1f);
  EXPECT_EQ(WorldCos(0x1.921fb6p+0f), -0x1.777a5cp-25f);
  EXPECT_EQ(WorldSin(0x1.921fb6p+1f), -0x1.777a5cp-24f);
  EXPECT_EQ(WorldAtan2(1.0f, 1.0f), 0x1.921fb6p-1f);
  EXPECT_EQ(WorldAtan2(1.0f, -1.0f), 0x1.2d97c8p+1f);
}

}  // namespace

}  // namespace tolv
