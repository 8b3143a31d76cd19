// The rasterizer's fills against the plain reference, primitive by primitive, over many more
// shapes, colours, blends and boxes than the games draw: random lines of every length and
// slope, and rectangles plain, texel for pixel, stretched and wrapped.
#include "render/raster_stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/render/raster_reference.h"

namespace tolv {

namespace {

// A small generator of our own, so that a failing case is the same one everywhere.
class Numbers {
 public:
  explicit Numbers(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15u + 1) {}
  uint32_t Next() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>(state_ >> 33);
  }
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() % 1000001) / 1000000.0f;
  }
  uint32_t Colour() {
    const uint32_t alphas[] = {0x00, 0x01, 0x18, 0x50, 0x80, 0xFE, 0xFF};
    return alphas[Next() % 7] << 24 | (Next() & 0xFFFFFF);
  }

 private:
  uint64_t state_;
};

constexpr RasterBlend kBlends[] = {
    kRasterOver,
    kRasterAdd,
    kRasterCopy,
    {RasterFactor::SourceAlpha, RasterFactor::One},
    {RasterFactor::Zero, RasterFactor::InverseSourceAlpha},
};

struct Box {
  const char* name;
  RasterBox box;
};

class Stages : public ::testing::TestWithParam<Box> {
 protected:
  static constexpr int32_t kSize = 96;
  void SetUp() override {
    Numbers numbers(7);
    for (uint32_t& p : fast_) p = numbers.Colour();
    slow_ = fast_;
  }
  RasterTarget Fast() {
    return RasterTarget{RasterImage{fast_.data(), kSize, kSize, kSize}, GetParam().box};
  }
  RasterTarget Slow() {
    return RasterTarget{RasterImage{slow_.data(), kSize, kSize, kSize}, GetParam().box};
  }
  int64_t Differing() const {
    int64_t n = 0;
    for (size_t i = 0; i < fast_.size(); ++i) n += fast_[i] != slow_[i];
    return n;
  }
  std::vector<uint32_t> fast_ = std::vector<uint32_t>(kSize * kSize);
  std::vector<uint32_t> slow_;
};

TEST_P(Stages, LinesFillAsTheReferenceDoes) {
  Numbers numbers(11);
  int32_t drawn = 0;
  for (int32_t i = 0; i < 20000; ++i) {
    // Mostly short segments as the outlines have them, some long, some reaching out of the
    // picture; ends on whole, half and random positions.
    const float reach = i % 10 == 0 ? 140.0f : 9.0f;
    float x0 = numbers.Between(-20.0f, kSize + 20.0f);
    float y0 = numbers.Between(-20.0f, kSize + 20.0f);
    float x1 = x0 + numbers.Between(-reach, reach);
    float y1 = y0 + numbers.Between(-reach, reach);
    if (i % 7 == 0) x1 = x0;
    if (i % 11 == 0) y1 = y0;
    if (i % 5 == 0) {
      x0 = static_cast<float>(static_cast<int32_t>(x0)) + 0.5f;
      y1 = static_cast<float>(static_cast<int32_t>(y1));
    }
    // Ends on whole and half pixels put pixel centres exactly on a line's sides, where the
    // top-left rule decides.
    if (i % 3 == 1) {
      for (float* v : {&x0, &y0, &x1, &y1}) *v = std::floor(*v * 2.0f) * 0.5f;
    }
    const uint32_t colour = numbers.Colour();
    const RasterBlend blend = kBlends[numbers.Next() % 5];
    RasterQuad quad;
    if (!PlaceLine(Fast(), x0, y0, x1, y1, &quad)) continue;
    ++drawn;
    FillQuad(Fast(), quad, colour, blend);
    reference::FillQuad(Slow(), quad, colour, blend);
    ASSERT_EQ(Differing(), 0) << "line " << i << " from (" << x0 << ", " << y0 << ") to (" << x1
                              << ", " << y1 << ")";
  }
  EXPECT_GT(drawn, 10000);
}

TEST_P(Stages, RectanglesFillAsTheReferenceDoes) {
  Numbers numbers(13);
  std::vector<uint32_t> texels(64 * 32);
  for (uint32_t& t : texels)
    t = numbers.Next() % 3 == 0 ? numbers.Next() & 0xFFFFFF : numbers.Colour();
  const RasterImage texture{texels.data(), 64, 32, 64};
  int32_t drawn = 0;
  for (int32_t i = 0; i < 6000; ++i) {
    const float x0 = static_cast<float>(static_cast<int32_t>(numbers.Between(-10.0f, kSize)));
    const float y0 = numbers.Between(-10.0f, kSize);
    const float x1 = x0 + static_cast<float>(1 + numbers.Next() % 70);
    const float y1 = y0 + numbers.Between(0.2f, 40.0f);
    // Texel for pixel (as every picture of the game is copied), stretched, or wrapped.
    const float width = x1 - x0;
    float uL = static_cast<float>(numbers.Next() % 64) / 64.0f;
    float uR = uL + width / 64.0f;
    if (i % 3 == 1) uR = uL + numbers.Between(-2.0f, 2.0f);
    if (i % 3 == 2) uL -= 1.0f;
    const float vT = numbers.Between(-1.0f, 1.0f);
    const float vB = vT + numbers.Between(-1.0f, 1.0f);
    const bool textured = i % 4 != 0;
    const uint32_t colour = i % 2 == 0 ? 0xFFFFFFFF : numbers.Colour();
    const RasterBlend blend = kBlends[numbers.Next() % 5];
    RasterRectPlace place;
    if (!PlaceRect(Fast(), x0, y0, x1, y1, uL, vT, uR, vB, &place)) continue;
    ++drawn;
    FillRect(Fast(), place, colour, textured ? &texture : nullptr, blend);
    reference::FillRect(Slow(), place, colour, textured ? &texture : nullptr, blend);
    ASSERT_EQ(Differing(), 0) << "rectangle " << i;
  }
  EXPECT_GT(drawn, 1500);
}

TEST_P(Stages, FillsSetTheBoxAsTheReferenceDoes) {
  FillBox(Fast(), 0xFF000000);
  reference::FillBox(Slow(), 0xFF000000);
  EXPECT_EQ(Differing(), 0);
}

uint32_t Bits(float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

float FromBits(uint32_t bits) {
  float x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// Placing along an axis is the vertex stage's division and the viewport's fused multiply-add,
// to the bit, whichever way it is worked out: over every exponent, both signs, the ends and
// middle of each binade and random mantissas, and densely where the game's positions lie.
TEST(Placing, EveryPositionLandsWhereTheFusedStepsPutIt) {
  Numbers numbers(17);
  std::vector<float> positions = {0.0f, -0.0f,    INFINITY, -INFINITY,
                                  NAN,  0x1p100f, 0x1p126f, 0x1.fffffep127f};
  for (uint32_t exponent = 0; exponent < 255; ++exponent) {
    for (uint32_t sign = 0; sign < 2; ++sign) {
      const uint32_t mantissas[] = {0,
                                    1,
                                    0x400000,
                                    0x7FFFFF,
                                    numbers.Next() & 0x7FFFFF,
                                    numbers.Next() & 0x7FFFFF,
                                    numbers.Next() & 0x7FFFFF};
      for (uint32_t m : mantissas) positions.push_back(FromBits(sign << 31 | exponent << 23 | m));
    }
  }
  for (int32_t i = 0; i < 400000; ++i) positions.push_back(numbers.Between(-1100.0f, 1100.0f));
  for (const float size : {1024.0f, 768.0f, 512.0f, 64.0f, 2.0f, 1.0f}) {
    const float translate = size * 0.5f;
    int32_t differing = 0;
    for (const float position : positions) {
      const float clip = position * 2.0f / size - 1.0f;
      const float window = std::fma(clip, size * 0.5f, translate);
      const RasterPlaced placed = PlaceOnAxis(position, size);
      const bool same =
          (Bits(placed.clip) == Bits(clip) || (std::isnan(clip) && std::isnan(placed.clip))) &&
          (Bits(placed.window) == Bits(window) ||
           (std::isnan(window) && std::isnan(placed.window)));
      if (!same && ++differing <= 3)
        ADD_FAILURE() << "size " << size << ", position " << position << ": " << placed.clip << ", "
                      << placed.window << " instead of " << clip << ", " << window;
    }
    EXPECT_EQ(differing, 0) << "size " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Stages,
                         ::testing::Values(Box{"Whole", {0, 0, 96, 96}},
                                           Box{"Corner", {0, 0, 37, 64}},
                                           Box{"Inside", {13, 9, 90, 51}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tolv
