#include "session/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace tolv {

namespace {

struct FitCase {
  int32_t windowWidth, windowHeight;
  Letterbox expected;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, KeepsTheAspectAndCentres) {
  const FitCase& c = GetParam();
  Letterbox box = FitLetterbox(c.windowWidth, c.windowHeight);
  EXPECT_EQ(box.x, c.expected.x);
  EXPECT_EQ(box.y, c.expected.y);
  EXPECT_EQ(box.width, c.expected.width);
  EXPECT_EQ(box.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, Fit,
                         ::testing::Values(FitCase{1024, 768, {0, 0, 1024, 768}},
                                           FitCase{2048, 1536, {0, 0, 2048, 1536}},
                                           FitCase{1600, 768, {288, 0, 1024, 768}},
                                           FitCase{1024, 1000, {0, 116, 1024, 768}},
                                           FitCase{512, 768, {0, 192, 512, 384}}));

struct MapCase {
  int32_t windowWidth, windowHeight, x, y;
  int32_t areaX, areaY;
};

class Map : public ::testing::TestWithParam<MapCase> {};

TEST_P(Map, WindowPositionsLandOnThePictureUnderThePointer) {
  const MapCase& c = GetParam();
  Letterbox box = FitLetterbox(c.windowWidth, c.windowHeight);
  EXPECT_EQ(DrawingAreaX(box, c.x), c.areaX);
  EXPECT_EQ(DrawingAreaY(box, c.y), c.areaY);
}

INSTANTIATE_TEST_SUITE_P(
    Points, Map,
    ::testing::Values(MapCase{1024, 768, 0, 0, 0, 0}, MapCase{1024, 768, 1023, 767, 1023, 767},
                      MapCase{2048, 1536, 513, 1281, 256, 640},
                      MapCase{1600, 768, 288 + 256, 128, 256, 128},
                      // left of the picture, in the black bar: large, hits nothing
                      MapCase{1600, 768, 100, 128, 0x10000 - 188, 128},
                      MapCase{1024, 768, -1, -3, 0xFFFF, 0xFFFD},
                      MapCase{0, 0, 5, 5, 0xFFFF, 0xFFFF}));

// Every window position on a line through the picture, from far before it to far after:
// inside it must land in the drawing area, outside it never, however small the picture is
// and however far out the point (a large scale once wrapped far points back onto panels).
struct SweepCase {
  const char* name;
  int32_t windowWidth, windowHeight;
};

class OutsideThePicture : public ::testing::TestWithParam<SweepCase> {};

constexpr int32_t kSweepReach = 140000;  // past two wraps of 16 bits, even unscaled

void ExpectInsideExactlyOnThePicture(const char* axis, int32_t (*map)(const Letterbox&, int32_t),
                                     const Letterbox& box, int32_t start, int32_t length,
                                     int32_t pictureLength) {
  int32_t wrong = 0;
  for (int32_t p = start - kSweepReach; p < start + length + kSweepReach; ++p) {
    const int32_t area = map(box, p);
    const bool onPicture = p >= start && p < start + length;
    const bool inArea = area >= 0 && area < pictureLength;
    if (onPicture != inArea && wrong++ < 3) {
      ADD_FAILURE() << axis << " " << p << " (picture " << start << ".." << start + length - 1
                    << ") maps to " << area;
    }
    ASSERT_GE(area, 0);
    ASSERT_LE(area, 0xFFFF);
  }
  EXPECT_EQ(wrong, 0) << axis << " positions on the wrong side";
}

TEST_P(OutsideThePicture, LandsOutsideTheDrawingAreaAtEveryDistance) {
  const SweepCase& c = GetParam();
  const Letterbox box = FitLetterbox(c.windowWidth, c.windowHeight);
  ASSERT_GT(box.width, 0);
  ASSERT_GT(box.height, 0);
  ExpectInsideExactlyOnThePicture("x", DrawingAreaX, box, box.x, box.width, 1024);
  ExpectInsideExactlyOnThePicture("y", DrawingAreaY, box, box.y, box.height, 768);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OutsideThePicture,
    ::testing::Values(SweepCase{"AsMade", 1024, 768}, SweepCase{"WideAndThree", 1280, 3},
                      SweepCase{"NarrowAndTall", 4, 1280}, SweepCase{"TwoByTwo", 2, 2},
                      SweepCase{"OddSmall", 7, 5}, SweepCase{"WideBars", 1600, 768},
                      SweepCase{"TallBars", 1024, 1000}, SweepCase{"Huge", 32766, 32766},
                      SweepCase{"HugeAndThin", 65535, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The clicks once seen splitting a vessel from the bars of a 1,280 x 3 window, whose
// 4 x 3 picture starts at x = 638: 257 pixels right of its left edge, and 255 left of it.
TEST(ThinBars, FarClicksStayOffThePanels) {
  const Letterbox box = FitLetterbox(1280, 3);
  ASSERT_EQ(box.x, 638);
  ASSERT_EQ(box.width, 4);
  EXPECT_GE(DrawingAreaX(box, 638 + 257), 1024);
  EXPECT_GE(DrawingAreaX(box, 638 - 255), 1024);
}

}  // namespace

}  // namespace tolv
