/*
 * Draws quads and lines into surfaces in memory and reads the pixels back to pin down the rules of
 * drawing: which edge pixels belong to a shape, which way round a quad must be given, how texels
 * are picked and tinted, and how colours blend. The render target and blend mode stay in force
 * between calls, so clears and draws act on whichever was set last. Tests that need another
 * surface or blend set it themselves. Blends that involve rounding are compared with BlendOver's
 * result, the rest exactly.
 */
#include <gtest/gtest.h>

#include "render/gfx.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

class GfxPrimitives : public GfxFixture {
 protected:
  // A 2 x 2 texture: top-left, top-right, bottom-left, bottom-right.
  const GfxTexture* FourTexels(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br) {
    texels_[0] = tl;
    texels_[1] = tr;
    texels_[2] = bl;
    texels_[3] = br;
    // The texture points at texels_ instead of holding a copy, so a second call would also change
    // the texture returned by the first.
    texture_ = GfxTexture{RasterImage{texels_, 2, 2, 2}};
    return &texture_;
  }
  uint32_t texels_[4] = {};
  GfxTexture texture_{};
};

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

struct PlainQuadCase {
  const char* name;
  uint32_t background;
  uint32_t colour;
};

class PlainQuad : public GfxPrimitives, public ::testing::WithParamInterface<PlainQuadCase> {};

TEST_P(PlainQuad, BlendsOverWhatIsThereExactlyInsideItsCorners) {
  const PlainQuadCase& c = GetParam();
  GfxClear(c.background);
  GfxDrawQuad(10, 20, 30, 25, c.colour, nullptr, 1, 1);
  uint32_t blended = BlendOver(c.background, c.colour);
  EXPECT_TRUE(ColourNear(Pixel(BackBufferSurface, 10, 20), blended));
  EXPECT_TRUE(ColourNear(Pixel(BackBufferSurface, 29, 24), blended));
  // The right and bottom edges are left out: the quad from 10,20 to 30,25 covers columns 10 to 29
  // and rows 20 to 24. These four pixels lie just outside each side and must keep the background.
  for (auto [x, y] : {std::pair{9, 20}, {30, 20}, {10, 19}, {10, 25}})
    EXPECT_EQ(Pixel(BackBufferSurface, x, y), c.background) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Colours, PlainQuad,
                         ::testing::Values(PlainQuadCase{"Red", 0xFF000000, kRed},
                                           PlainQuadCase{"Blue", 0xFF000000, kBlue},
                                           PlainQuadCase{"HalfRed", 0xFF204080, 0x80FF0000},
                                           PlainQuadCase{"PanelGreen", 0x80204080, 0x2F00FF00},
                                           PlainQuadCase{"Invisible", 0xFF204080, 0x00FFFFFF}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WindingCase {
  const char* name;
  bool flipX;
  bool flipY;
  bool drawn;
};

class Winding : public GfxPrimitives, public ::testing::WithParamInterface<WindingCase> {};

// Swapping one pair of edges reverses the order in which the corners run, and such a quad is not
// drawn. Swapping both restores the order, so the quad appears with its texture turned by half a
// turn.
TEST_P(Winding, OneReversedAxisIsCulledBothTurnTheTexture) {
  const WindingCase& c = GetParam();
  const GfxTexture* texture = FourTexels(kRed, kGreen, kBlue, kWhite);
  float x0 = c.flipX ? 60 : 40, x1 = c.flipX ? 40 : 60;
  float y0 = c.flipY ? 60 : 40, y1 = c.flipY ? 40 : 60;
  GfxDrawQuad(x0, y0, x1, y1, kWhite, texture, 1, 1);
  // The quad covers 40 to 59 each way and each texel 10 pixels, so 42 and 57 lie well inside the
  // first and second texel.
  uint32_t topLeft = Pixel(BackBufferSurface, 42, 42);
  uint32_t bottomRight = Pixel(BackBufferSurface, 57, 57);
  if (!c.drawn) {
    EXPECT_EQ(topLeft, 0xFF000000u);
    EXPECT_EQ(bottomRight, 0xFF000000u);
  } else if (!c.flipX) {
    EXPECT_EQ(topLeft, kRed);
    EXPECT_EQ(Pixel(BackBufferSurface, 57, 42), kGreen);
    EXPECT_EQ(Pixel(BackBufferSurface, 42, 57), kBlue);
    EXPECT_EQ(bottomRight, kWhite);
  } else {  // half a turn
    EXPECT_EQ(topLeft, kWhite);
    EXPECT_EQ(Pixel(BackBufferSurface, 57, 42), kBlue);
    EXPECT_EQ(Pixel(BackBufferSurface, 42, 57), kGreen);
    EXPECT_EQ(bottomRight, kRed);
  }
}

INSTANTIATE_TEST_SUITE_P(Quads, Winding,
                         ::testing::Values(WindingCase{"AsGiven", false, false, true},
                                           WindingCase{"RightToLeft", true, false, false},
                                           WindingCase{"BottomToTop", false, true, false},
                                           WindingCase{"BothReversed", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GfxPrimitives, CoordinatesBeyondOneWrapAndSampleThePointsTexel) {
  const GfxTexture* texture = FourTexels(kRed, kGreen, kBlue, kWhite);
  GfxDrawQuad(0, 0, 8, 8, kWhite, texture, 2, 2);  // the texture twice each way
  // Four texels span 8 pixels, so each covers 2. Pixel 5 falls in column 5 / 2 = 2, where the
  // texture begins again with its first texel.
  const uint32_t expected[4][4] = {{kRed, kGreen, kRed, kGreen},
                                   {kBlue, kWhite, kBlue, kWhite},
                                   {kRed, kGreen, kRed, kGreen},
                                   {kBlue, kWhite, kBlue, kWhite}};
  std::vector<uint32_t> pixels = Read(BackBufferSurface, 0, 0, 8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(pixels[y * 8 + x], expected[y / 2][x / 2]) << x << "," << y;
}

TEST_F(GfxPrimitives, TexelTimesVertexColourInColourAndAlpha) {
  const uint32_t texel = 0xFF808040;
  const GfxTexture* texture = FourTexels(texel, texel, texel, texel);
  GfxClear(0xFF102030);
  GfxDrawQuad(0, 0, 8, 8, 0x80FFFF00, texture, 1, 1);
  // modulated: alpha 0x80 * 0xFF, red 0x80 * 0xFF, green 0x80 * 0xFF, blue 0x40 * 0
  EXPECT_TRUE(ColourNear(Pixel(BackBufferSurface, 3, 3), BlendOver(0xFF102030, 0x80808000)));
}

TEST_F(GfxPrimitives, AdditiveBlendAddsAllFourChannelsAndSaturates) {
  GfxClear(0x80102030);
  GfxSetBlend(GfxBlend::One, GfxBlend::One);
  GfxDrawQuad(0, 0, 4, 4, 0xA0F01010, nullptr, 1, 1);
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
  // Alpha 0x80 + 0xA0 and red 0x10 + 0xF0 both pass 255 and stop at 0xFF; green gives 0x20 + 0x10
  // = 0x30 and blue 0x30 + 0x10 = 0x40.
  EXPECT_EQ(Pixel(BackBufferSurface, 1, 1), 0xFFFF3040u);
}

TEST_F(GfxPrimitives, RenderTargetsKeepTheirTopRowOnTop) {
  GfxSetRenderTarget(VesselCanvasSurface);
  GfxClear(0xFF000000);
  GfxDrawQuad(0, 0, 512, 1, kRed, nullptr, 1, 1);
  GfxDrawQuad(0, 511, 512, 512, kBlue, nullptr, 1, 1);
  GfxSetRenderTarget(BackBufferSurface);
  // The canvas is drawn at its own size, so its row 0 lands on screen row 100 and its row 511 on
  // row 611. Were the canvas stored upside down, red and blue would change places here.
  GfxDrawQuad(100, 100, 612, 612, kWhite, VesselCanvas, 1, 1);
  EXPECT_EQ(Pixel(VesselCanvasSurface, 7, 0), kRed);
  EXPECT_EQ(Pixel(BackBufferSurface, 107, 100), kRed);
  EXPECT_EQ(Pixel(BackBufferSurface, 107, 101), 0xFF000000u);
  EXPECT_EQ(Pixel(BackBufferSurface, 107, 611), kBlue);
}

TEST_F(GfxPrimitives, TexturedRectangleCopiesTexelsOneForOne) {
  // At four bytes a texel this takes 1 MiB, which is a lot for the stack, hence static.
  static uint32_t texels[512 * 512];
  // Each texel gets a colour of its own: x sits in bits 12 to 20 and y * 37 modulo 4096 in the low
  // twelve bits. As 37 is odd, the 512 rows all give different values, so a texel taken from the
  // wrong place is noticed.
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) texels[y * 512 + x] = 0xFF000000u | (x << 12) | (y * 37 % 4096);
  texture_ = GfxTexture{RasterImage{texels, 512, 512, 512}};
  GfxSetRenderTarget(HistorySurfaces[1]);
  // Half the texture's width, 256 texels, goes onto 256 pixels, and the whole is shifted down by
  // one row. Row y then shows texel row y - 1, and the last texel row falls below the rows read.
  GfxDrawQuadUV(0, 1, 256, 513, kWhite, &texture_, 0, 0, 0.5f, 1);
  std::vector<uint32_t> copy = Read(HistorySurfaces[1], 0, 0, 256, 512);
  // Mismatches are counted, so a general shift gives one failure and not one for each pixel.
  int wrong = 0;
  for (int y = 1; y < 512; ++y)
    for (int x = 0; x < 256; ++x) wrong += copy[y * 256 + x] != texels[(y - 1) * 512 + x];
  EXPECT_EQ(wrong, 0);
}

struct LineCase {
  const char* name;
  float x0, y0, x1, y1;
  int firstX, firstY;  // first pixel drawn
  int dx, dy;          // step along the line
  int pixels;          // drawn; the end pixel is not
};

class Lines : public GfxPrimitives, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Lines, RunThroughPixelCentresAndLeaveOutTheEndPixel) {
  const LineCase& c = GetParam();
  GfxSetRenderTarget(HistorySurfaces[0]);
  GfxClear(0xFF000000);
  GfxDrawLine(c.x0, c.y0, c.x1, c.y1, kWhite);
  std::vector<uint32_t> all = Read(HistorySurfaces[0], 0, 0, 512, 512);
  // The count over the whole surface together with the check of each expected pixel proves that
  // the line lit those pixels and no others. From 40 to 30 it lights 40 down to 31, ten pixels,
  // without 30.
  int lit = 0;
  for (uint32_t p : all) lit += p != 0xFF000000u;
  EXPECT_EQ(lit, c.pixels);
  for (int i = 0; i < c.pixels; ++i) {
    int x = c.firstX + i * c.dx, y = c.firstY + i * c.dy;
    EXPECT_EQ(all[y * 512 + x], kWhite) << "pixel " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, Lines,
                         ::testing::Values(LineCase{"TopRowLeftColumn", 0, 0, 256, 0, 0, 0, 1, 0,
                                                    256},
                                           LineCase{"RightToLeft", 40, 7, 30, 7, 40, 7, -1, 0, 10},
                                           LineCase{"Downward", 5, 10, 5, 20, 5, 10, 0, 1, 10},
                                           LineCase{"Diagonal", 2, 2, 6, 6, 2, 2, 1, 1, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GfxPrimitives, ThousandsOfQuadsAllLand) {
  // Each quad covers one pixel of its own, 500 to a row over ten rows, so a single lost quad
  // leaves the count short of 5000.
  for (int i = 0; i < 5000; ++i)
    GfxDrawQuad(i % 500, i / 500, i % 500 + 1, i / 500 + 1, kRed, nullptr, 1, 1);
  std::vector<uint32_t> rows = Read(BackBufferSurface, 0, 0, 500, 10);
  int red = 0;
  for (uint32_t p : rows) red += p == kRed;
  EXPECT_EQ(red, 5000);
}

TEST_F(GfxPrimitives, BeginFrameClearsTheCurrentTargetOnly) {
  GfxSetRenderTarget(HistorySurfaces[0]);
  GfxClear(0xFF123456);
  GfxSetRenderTarget(BackBufferSurface);
  GfxClear(0xFF654321);
  // Both surfaces hold a colour other than black by now, so a clear of the wrong one would show.
  GfxSetRenderTarget(HistorySurfaces[0]);
  GfxBeginFrame();
  EXPECT_EQ(Pixel(HistorySurfaces[0], 3, 3), 0xFF000000u);
  EXPECT_EQ(Pixel(BackBufferSurface, 3, 3), 0xFF654321u);
}

}  // namespace

}  // namespace tolv
