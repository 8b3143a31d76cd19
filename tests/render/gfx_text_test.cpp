/*
 * Checks the glow and the advance of drawn text. With no font each glyph is a solid square, so a
 * software model can repeat the nine blends a character takes and be compared with every pixel
 * around it. Another test measures where a letter lands after spaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gfx.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

// Without a font every glyph is a solid 16 x 16 square: the glow can be measured exactly.
class SquareGlyphs : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
  }
};

// A software model of one character: eight glow squares and the glyph square, in order.
std::vector<uint32_t> ModelCharacter(int left, int top, int width, int height, int x, int y,
                                     uint32_t colour) {
  struct Copy {
    int dx, dy;
    uint32_t alpha;
  };
  // Blending depends on order: the glyph goes last, over its glow, and it alone takes the colour's
  // alpha. With 0x00FF8040 the glyph adds nothing, yet the glow still shows.
  const Copy copies[9] = {{1, 0, 0x50},  {0, 1, 0x50},  {-1, 0, 0x50},
                          {0, -1, 0x50}, {-2, 0, 0x18}, {0, 2, 0x18},
                          {2, 0, 0x18},  {0, -2, 0x18}, {0, 0, colour >> 24}};
  std::vector<uint32_t> area(static_cast<size_t>(width) * height, 0xFF000000u);
  for (const Copy& c : copies) {
    uint32_t tinted = (colour & 0x00FFFFFF) | (c.alpha << 24);
    for (int py = y + c.dy; py < y + c.dy + 16; ++py)
      for (int px = x + c.dx; px < x + c.dx + 16; ++px) {
        // Nothing checks bounds here, so the area must leave two pixels around the glyph: at x 100
        // the copies span 98 to 117, inside 96 to 119.
        uint32_t& p = area[(py - top) * width + (px - left)];
        p = BlendOver(p, tinted);
      }
  }
  return area;
}

class GlowCase : public SquareGlyphs, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(GlowCase, GlyphHasFixedGlowAlphasWhateverItsOwnAlpha) {
  const uint32_t colour = GetParam();
  GfxDrawText(100, 200, colour, "A");
  std::vector<uint32_t> drawn = Read(BackBufferSurface, 96, 196, 24, 24);
  std::vector<uint32_t> model = ModelCharacter(96, 196, 24, 24, 100, 200, colour);
  // Two levels are allowed because rounding can add up over nine blends.
  for (int i = 0; i < 24 * 24; ++i)
    ASSERT_TRUE(ColourNear(drawn[i], model[i], 2)) << "at " << 96 + i % 24 << "," << 196 + i / 24;
}

INSTANTIATE_TEST_SUITE_P(Colours, GlowCase,
                         ::testing::Values(0xFFFFFFFFu, 0xFFFF0000u, 0x40FFFFFFu, 0x00FF8040u));

TEST_F(SquareGlyphs, SpacesDrawNothingButAdvance) {
  GfxDrawText(100, 100, 0xFFFFFFFF, "");
  GfxDrawText(100, 100, 0xFFFFFFFF, "    ");
  for (uint32_t p : Read(BackBufferSurface, 90, 90, 100, 40)) ASSERT_EQ(p, 0xFF000000u);

  // Two spaces advance 32 pixels, so the X covers columns 132 to 147 and column 148 has only glow.
  // The glow begins at column 130, just past the columns that must stay black.
  GfxDrawText(100, 100, 0xFFFFFFFF, "  X");
  EXPECT_EQ(Pixel(BackBufferSurface, 132, 108), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(BackBufferSurface, 147, 108), 0xFFFFFFFFu);
  EXPECT_NE(Pixel(BackBufferSurface, 148, 108), 0xFFFFFFFFu);
  // Nothing left of the X's own glow.
  for (uint32_t p : Read(BackBufferSurface, 90, 90, 40, 40)) ASSERT_EQ(p, 0xFF000000u);
}

}  // namespace

}  // namespace tolv
