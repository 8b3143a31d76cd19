/*
 * Holds FitLetterbox to a table of windows, then sends window positions through the resulting box
 * with DrawingAreaX and DrawingAreaY. The picture is 1024 by 768, scaled evenly and centred, and
 * positions come back in its own units whatever the window's size.
 */
#include "render/letterbox.h"

#include <gtest/gtest.h>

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

// The spare space is halved: 1600 - 1024 leaves 288 on each side, 1000 - 768 leaves 116 above. A
// 512 wide window halves the picture to 512 by 384, with 192 above it.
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

// At double size 513 and 1281 halve to 256 and 640, the fraction dropped. Positions left of or
// above the picture wrap to 16 bits, so 100 - 288 = -188 becomes 65348. A window of no size
// answers 0xFFFF on both axes.
INSTANTIATE_TEST_SUITE_P(
    Points, Map,
    ::testing::Values(MapCase{1024, 768, 0, 0, 0, 0}, MapCase{1024, 768, 1023, 767, 1023, 767},
                      MapCase{2048, 1536, 513, 1281, 256, 640},
                      MapCase{1600, 768, 288 + 256, 128, 256, 128},
                      // left of the picture, in the black bar: large, hits nothing
                      MapCase{1600, 768, 100, 128, 0x10000 - 188, 128},
                      MapCase{1024, 768, -1, -3, 0xFFFF, 0xFFFD},
                      MapCase{0, 0, 5, 5, 0xFFFF, 0xFFFF}));

}  // namespace
