// The rasterizer's rules where the pictures depend on them to the last bit: each case is a
// primitive the software GL the pictures were first drawn with put somewhere our first
// rules did not, with the pixels it drew.
#include "render/raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolv {

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

struct Picture {
  explicit Picture(int32_t width, int32_t height)
      : pixels(static_cast<size_t>(width) * height, kBlack),
        target{RasterImage{pixels.data(), width, height, width}, RasterBox{0, 0, width, height}} {}
  // The first and last lit column of a row; -1, -1 for none.
  std::pair<int32_t, int32_t> Lit(int32_t y) const {
    std::pair<int32_t, int32_t> run{-1, -1};
    for (int32_t x = 0; x < target.image.width; ++x) {
      if (pixels[static_cast<size_t>(y) * target.image.width + x] == kBlack) continue;
      if (run.first < 0) run.first = x;
      run.second = x;
    }
    return run;
  }
  // A line as the game gives it, through pixel centres.
  void GameLine(float x0, float y0, float x1, float y1) {
    RasterLine(target, x0 + 0.5f, y0 + 0.5f, x1 + 0.5f, y1 + 0.5f, kWhite, kRasterOver);
  }
  std::vector<uint32_t> pixels;
  RasterTarget target;
};

struct LineCase {
  const char* name;
  float x0, y0, x1, y1;  // as the game gives them, before the shift to pixel centres
  int32_t row;
  int32_t first, last;  // the columns lit in that row
};

class Line : public ::testing::TestWithParam<LineCase> {};

TEST_P(Line, LandsWhereThePicturesHaveIt) {
  const LineCase& c = GetParam();
  Picture picture(512, 512);
  picture.GameLine(c.x0, c.y0, c.x1, c.y1);
  EXPECT_EQ(picture.Lit(c.row), std::make_pair(c.first, c.last));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Line,
    ::testing::Values(
        // An end exactly halfway between two 1/256 steps is snapped away from zero: the
        // column changes a row earlier than halves to even would have it.
        LineCase{"EndHalfwaySnapsUp", 347, 119.349792f, 347.697266f, 102.100937f, 107, 348, 348},
        LineCase{"EndHalfwayRowAfter", 347, 119.349792f, 347.697266f, 102.100937f, 108, 347, 347},
        // An end beyond the target is first cut where the target ends; the rest of the line
        // is drawn from the cut end.
        LineCase{"CutAtTheBottom", 501.904327f, 514.5f, 360.946777f, 44, 510, 501, 501},
        LineCase{"CutAtTheBottomAbove", 501.904327f, 514.5f, 360.946777f, 44, 507, 500, 500},
        // The end pixel is left out, the first one drawn.
        LineCase{"EndPixelLeftOut", 10, 5, 20, 5, 5, 10, 19},
        LineCase{"BackwardsToo", 20, 5, 10, 5, 5, 11, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// A rectangle's corners are snapped halves to even: a top exactly halfway between two
// steps on the 768-row back buffer starts on the row above.
TEST(Rect, ACornerHalfwayBetweenStepsSnapsToEven) {
  Picture picture(1024, 768);
  RasterRect(picture.target, 688.836914f, 191.501953f, 1072, 576.498047f, kWhite, nullptr, 0, 0, 1,
             1, kRasterOver);
  EXPECT_EQ(picture.Lit(190), std::make_pair(-1, -1));
  EXPECT_EQ(picture.Lit(191), std::make_pair(689, 1023));
}

TEST(Rect, OneReversedAxisDrawsNothing) {
  Picture picture(64, 64);
  RasterRect(picture.target, 40, 10, 20, 30, kWhite, nullptr, 0, 0, 1, 1, kRasterOver);
  for (int32_t y = 0; y < 64; ++y) EXPECT_EQ(picture.Lit(y), std::make_pair(-1, -1)) << y;
}

// Every product is rounded as the blending rounds it: x * a / 255 at eight bits.
TEST(Blend, EightBitProductsRoundAsTheBlendingDoes) {
  EXPECT_EQ(RasterScale(255, 255), 255u);
  EXPECT_EQ(RasterScale(0, 255), 0u);
  EXPECT_EQ(RasterScale(128, 128), 64u);
  EXPECT_EQ(RasterScale(1, 128), 1u);  // 0.502 rounds up
  EXPECT_EQ(RasterScale(1, 127), 0u);  // 0.498 rounds down
  for (uint32_t x = 0; x < 256; ++x) EXPECT_EQ(RasterScale(x, 255), x);
}

TEST(Blend, OverAddAndCopyMeetTheTargetAsTheirFactorsSay) {
  Picture picture(4, 1);
  picture.pixels = {0xFF204080, 0xFF204080, 0xFF204080, 0xFF204080};
  RasterRect(picture.target, 0, 0, 1, 1, 0x80FF0000, nullptr, 0, 0, 1, 1, kRasterOver);
  RasterRect(picture.target, 1, 0, 2, 1, 0x80F01010, nullptr, 0, 0, 1, 1, kRasterAdd);
  RasterRect(picture.target, 2, 0, 3, 1, 0x00123456, nullptr, 0, 0, 1, 1, kRasterCopy);
  RasterRect(picture.target, 3, 0, 4, 1, 0x00FFFFFF, nullptr, 0, 0, 1, 1, kRasterOver);
  EXPECT_EQ(picture.pixels[0], 0xBF902040u);  // alpha 128 x 128 + 255 x 127
  EXPECT_EQ(picture.pixels[1], 0xFFFF5090u);  // saturated
  EXPECT_EQ(picture.pixels[2], 0x00123456u);
  EXPECT_EQ(picture.pixels[3], 0xFF204080u);  // no alpha, no change
}

}  // namespace

}  // namespace tolv
