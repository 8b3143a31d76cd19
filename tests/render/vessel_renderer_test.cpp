/*
 * Draws hand-made vessels with DrawVessel and reads single pixels back from the back buffer. Each
 * test places its rocks in the cleared vessel, draws once and compares colours at chosen world
 * points, which ScreenRgb turns into screen positions. Glow colours are not written out as
 * constants but worked out by ModelEdgeRow, which repeats the blending in drawing order. The score
 * tests look at the strip above the panel instead.
 */
#include "render/vessel_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "render/gfx.h"
#include "tests/render/gfx_fixture.h"
#include "tests/render/vessel_fixture.h"

namespace tolv {

namespace {

constexpr int32_t kLeft = 100;
constexpr int32_t kTop = 200;
constexpr int32_t kSize = 192;  // one world unit per pixel

// Glyphs are solid squares without a font, so the score's cells can be told apart.
class VesselDrawing : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    ClearTestVessel(vessel_.get(), 0, 0, 0);
  }
  // A rock whose top edge runs along world row 48 from x 48 to 144.
  void PlaceBox(int32_t index, uint32_t kind) {
    PlaceTestRock(vessel_.get(), index, kind, {{{48, 48}, {48, 96}, {144, 96}, {144, 48}}});
  }
  uint32_t ScreenRgb(int32_t worldX, int32_t worldY) {
    return Pixel(BackBufferSurface, kLeft + worldX, kTop + worldY) & 0xFFFFFF;
  }
  std::unique_ptr<GameVessel> vessel_ = std::make_unique<GameVessel>();
};

uint32_t WithAlpha(uint32_t rgb, uint32_t alpha) {
  return (rgb & 0xFFFFFF) | (alpha << 24);
}

// The pixels under the middle of a horizontal edge: the two sideways glow copies of each
// ring lie on the edge's own row, then the centre line.
uint32_t ModelEdgeRow(uint32_t rgb, uint32_t centreAlpha) {
  uint32_t p = 0xFF000000;
  // The order matters, as each layer covers part of those before it. For a red channel of 255 the
  // four glow layers build up to about 190, and a centre line of alpha 0xFF then replaces that
  // with the full colour.
  for (uint32_t alpha : {0x60u, 0x60u, 0x30u, 0x30u, centreAlpha})
    p = BlendOver(p, WithAlpha(rgb, alpha));
  return p & 0xFFFFFF;
}

struct KindCase {
  const char* name;
  uint32_t kind;
  uint32_t rgb;
};

class RockColours : public VesselDrawing, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RockColours, OutlineGlowsInItsKindsColourAddedOntoTheScreen) {
  const KindCase& c = GetParam();
  GfxClear(0xFF102030);
  PlaceBox(5, c.kind);
  DrawVessel(vessel_.get(), kLeft, kTop, kSize);
  // Adds the drawing to the background channel by channel, stopping at 255; without the limit a
  // bright channel would carry into the next one.
  auto added = [](uint32_t canvas) {
    uint32_t sum = 0;
    for (int shift = 0; shift < 24; shift += 8)
      sum |= std::min(Channel(canvas, shift) + Channel(0xFF102030, shift), 255) << shift;
    return static_cast<uint32_t>(sum);
  };
  // Column 96 is the middle of the top edge, far from the box's corners and sides. Row 48 holds
  // the whole stack, while rows 47 and 46 each get a single glow copy, at alpha 0x60 and 0x30.
  EXPECT_TRUE(ColourNear(ScreenRgb(96, 48), added(ModelEdgeRow(c.rgb, 0xFF))));
  EXPECT_TRUE(ColourNear(ScreenRgb(96, 47), added(BlendOver(0xFF000000, WithAlpha(c.rgb, 0x60)))));
  EXPECT_TRUE(ColourNear(ScreenRgb(96, 46), added(BlendOver(0xFF000000, WithAlpha(c.rgb, 0x30)))));
  EXPECT_EQ(ScreenRgb(96, 43), 0x102030u);  // beyond the glow: the screen shows through
  EXPECT_EQ(ScreenRgb(96, 72), 0x102030u);  // inside the outline
}

// With both kind bits set the piece's yellow wins over the target's red, and a rock with no kind
// bits is white like a shot.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RockColours,
    ::testing::Values(KindCase{"Piece", KindPlayer, 0xFFFF00},
                      KindCase{"Target", KindTarget, 0xFF0000},
                      KindCase{"PieceBeforeTarget", KindPlayer | KindTarget, 0xFFFF00},
                      KindCase{"Shot", KindShot, 0xFFFFFF}, KindCase{"Fence", 0, 0xFFFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

struct FadeCase {
  const char* name;
  float fade;
  float fadeLength;
  uint32_t centreAlpha;
};

class Fading : public VesselDrawing, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fading, OnlyTheCentreLineFades) {
  const FadeCase& c = GetParam();
  PlaceBox(9, KindTarget);
  vessel_->rock[9].fade = c.fade;
  vessel_->rock[9].fadeLength = c.fadeLength;
  DrawVessel(vessel_.get(), kLeft, kTop, kSize);
  // No background term is added here, unlike in the colour test, so the back buffer has to be
  // black before the drawing.
  EXPECT_TRUE(ColourNear(ScreenRgb(96, 48), ModelEdgeRow(0xFF0000, c.centreAlpha)));
  EXPECT_TRUE(ColourNear(ScreenRgb(96, 47), BlendOver(0xFF000000, 0x60FF0000) & 0xFFFFFF));
}

// A fade of zero or less leaves the line at full alpha. Once it runs, the values fit three
// quarters of the share left: 255 * 0.75 * 14/15 = 178.5, listed as 179, and 255 * 0.75 * 1/15 =
// 12.75, listed as 13.
INSTANTIATE_TEST_SUITE_P(Clocks, Fading,
                         ::testing::Values(FadeCase{"Untouched", 0, -1, 0xFF},
                                           FadeCase{"Negative", -3, 15, 0xFF},
                                           FadeCase{"JustHit", 1, 15, 179},
                                           FadeCase{"AboutToGo", 14, 15, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VesselDrawing, TheWallInSlotZeroIsNeverDrawn) {
  // The kind is the same 0 that the fence case draws in white from slot 5, so it is the slot and
  // not the kind that hides this rock.
  PlaceBox(0, 0);
  DrawVessel(vessel_.get(), kLeft, kTop, kSize);
  for (uint32_t p : Read(BackBufferSurface, kLeft, kTop, kSize, kSize)) ASSERT_EQ(p & 0xFFFFFF, 0u);
}

TEST_F(VesselDrawing, EachAreaIsItsOwnClosedOutline) {
  PlaceTestRock(
      vessel_.get(), 3, KindShot,
      {{{20, 20}, {20, 40}, {40, 40}, {40, 20}}, {{120, 20}, {120, 40}, {140, 40}, {140, 20}}});
  DrawVessel(vessel_.get(), kLeft, kTop, kSize);
  for (auto [x, y] : {std::pair{30, 20},
                      {30, 40},
                      {20, 30},
                      {40, 30},
                      {130, 20},
                      {130, 40},
                      {120, 30},
                      {140, 30}})
    EXPECT_EQ(ScreenRgb(x, y), 0xFFFFFFu) << x << "," << y;
  // No segment from the first area's last point to the second area's first.
  EXPECT_EQ(ScreenRgb(80, 20), 0u);
  EXPECT_EQ(ScreenRgb(80, 30), 0u);
}

TEST_F(VesselDrawing, OutlinesScaleWithThePanel) {
  PlaceBox(4, KindShot);
  DrawVessel(vessel_.get(), 0, 100, 384);  // two pixels per world unit
  // The top edge at world row 48 lands 96 pixels below the panel's top. The second point is world
  // (48, 75), on the box's left side.
  EXPECT_EQ(Pixel(BackBufferSurface, 192, 100 + 96) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(Pixel(BackBufferSurface, 96, 100 + 150) & 0xFFFFFF, 0xFFFFFFu);
}

struct ScoreCase {
  const char* name;
  int32_t frame;
  int32_t score;
  int32_t gameOver;
  int32_t firstLitCell;  // of the six cells ending at the panel's right edge; 6 = none
  uint32_t rgb;
};

class ScoreAbovePanel : public VesselDrawing, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreAbovePanel, RightAlignedInSixCellsOnceTheGameHasStarted) {
  const ScoreCase& c = GetParam();
  ClearTestVessel(vessel_.get(), c.frame, c.score, c.gameOver);
  DrawVessel(vessel_.get(), kLeft, kTop, kSize);
  // Six cells of 16 pixels make the 96 pixels that end at the panel's right edge.
  const int32_t textLeft = kLeft + kSize - 96, textTop = kTop - 20;
  for (int32_t cell = 0; cell < 6; ++cell) {
    uint32_t centre = Pixel(BackBufferSurface, textLeft + 16 * cell + 8, textTop + 8) & 0xFFFFFF;
    EXPECT_EQ(centre, cell >= c.firstLitCell ? c.rgb : 0u) << "cell " << cell;
  }
  // A solid glyph fills its cell to the border, so the panel's last column is lit whenever there
  // is a score, and nothing may spill past it.
  EXPECT_EQ(Pixel(BackBufferSurface, kLeft + kSize - 1, textTop) & 0xFFFFFF,
            c.firstLitCell < 6 ? c.rgb : 0u);
  EXPECT_EQ(Pixel(BackBufferSurface, kLeft + kSize + 3, textTop + 8) & 0xFFFFFF, 0u);
}

// The first lit cell is 6 minus the number of digits: 1234 starts in cell 2. A frame of -1 hides
// the score, while frame 0 already shows it.
INSTANTIATE_TEST_SUITE_P(Games, ScoreAbovePanel,
                         ::testing::Values(ScoreCase{"NotStarted", -1, 7, 0, 6, 0},
                                           ScoreCase{"Seven", 0, 7, 0, 5, 0xFFFFFF},
                                           ScoreCase{"Over", 250, 1234, 1, 2, 0xFF0000},
                                           ScoreCase{"SixDigits", 9, 123456, 0, 0, 0xFFFFFF}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VesselDrawing, LeavesTheBackBufferTargetAndAlphaBlending) {
  DrawVessel(vessel_.get(), kLeft, kTop, kSize);
  // The clear and the half-transparent quad show up as expected only if the back buffer is again
  // the target and blending is by alpha, not the additive kind used for the outlines.
  GfxClear(0xFF204060);
  GfxDrawQuad(0, 0, 4, 4, 0x80FFFFFF, nullptr, 1, 1);
  EXPECT_TRUE(ColourNear(Pixel(BackBufferSurface, 1, 1), BlendOver(0xFF204060, 0x80FFFFFF)));
}

}  // namespace

}  // namespace tolv
