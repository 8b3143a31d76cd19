/*
 * Paints texels into chosen 16 by 16 cells of a font picture, has MeasureGlyphBoxes read it and
 * compares what GlyphBoxOf then answers. The boxes are kept between those two calls, so each test
 * measures before it asks. A box's right and bottom lie one past its last texel.
 */
#include "render/glyph_boxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolv {

namespace {

constexpr int32_t kSide = 256;

// A font picture with no colour anywhere but where asked.
struct FontPicture {
  // White at zero alpha: a measurement that went by the colour bits would find every cell full.
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kSide * kSide, 0x00FFFFFFu);
  void Set(int32_t cell, int32_t x, int32_t y, uint32_t word) {
    // Cells run sixteen to a row: cell 33 is column 1 of row 2, so its texel (2, 3) lands at x 18,
    // y 35.
    pixels[(cell / 16 * 16 + y) * kSide + cell % 16 * 16 + x] = word;
  }
  GfxImage Image(int32_t width = kSide, int32_t height = kSide) const {
    return GfxImage{pixels.data(), width, height, kSide};
  }
};

bool Same(GlyphBox a, GlyphBox b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(GlyphBoxes, HoldEveryTexelWithAlphaAndNothingMore) {
  FontPicture font;
  font.Set(33, 2, 3, 0xFF000000u);   // two corners of 'A'
  font.Set(33, 12, 14, 0x01FFFFFFu);  // the faintest alpha counts
  font.Set(34, 7, 0, 0xFFFFFFFFu);    // one texel on the cell's top row
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) font.Set(255, x, y, 0x80FFFFFFu);
  const GfxImage image = font.Image();
  MeasureGlyphBoxes(&image);
  struct Case {
    int32_t cell;
    GlyphBox box;
  };
  // Texel (12, 14) is the last of cell 33, hence 13 and 15. Cells -1 and 256 are off the grid and
  // answer with the whole cell.
  const Case cases[] = {{33, {2, 3, 13, 15}}, {34, {7, 0, 8, 1}},   {255, {0, 0, 16, 16}},
                        {-1, {0, 0, 16, 16}}, {256, {0, 0, 16, 16}}};
  for (const Case& c : cases) {
    const GlyphBox box = GlyphBoxOf(c.cell);
    EXPECT_TRUE(Same(box, c.box)) << "cell " << c.cell << ": " << box.left << "," << box.top
                                  << " to " << box.right << "," << box.bottom;
  }
  const GlyphBox empty = GlyphBoxOf(0);  // a cell of no colour at all draws nothing
  EXPECT_LE(empty.right, empty.left);
}

TEST(GlyphBoxes, AnyOtherPictureOrNoneLeavesEveryCellWhole) {
  FontPicture font;
  // Were this picture measured, cell 33 would shrink to 5, 5 to 6, 6.
  font.Set(33, 5, 5, 0xFFFFFFFFu);
  const GfxImage other = font.Image(kSide, kSide - 16);  // not 256 x 256
  for (const GfxImage* image : {&other, static_cast<const GfxImage*>(nullptr)}) {
    MeasureGlyphBoxes(image);
    for (int32_t cell : {0, 33, 255})
      EXPECT_TRUE(Same(GlyphBoxOf(cell), GlyphBox{0, 0, 16, 16})) << "cell " << cell;
  }
}

}  // namespace

}  // namespace tolv
