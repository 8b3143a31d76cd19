// Small panels share the vessel canvas; the picture must be the one drawn a vessel at a
// time, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "render/gfx.h"
#include "render/screen.h"
#include "render/vessel_glow.h"
#include "render/vessel_regions.h"
#include "shape/debug_log.h"
#include "session/frame.h"
#include "session/vessel_slots.h"
#include "tests/render/gfx_fixture.h"
#include "tests/render/vessel_fixture.h"

namespace tolv {

namespace {

// ---- Where the vessels go in the canvas -------------------------------------------------

OutlineExtent InField(int32_t size) {
  return OutlineExtent{0.0f, static_cast<float>(size)};
}

TEST(RegionPlan, SixteenSmallPanelsShareOnePassInFourRowsOfFour) {
  OutlineExtent extents[kMaxVessels];
  for (auto& e : extents) e = InField(59);
  RegionPlan plan = PlanVesselRegions(extents, kMaxVessels, 59);
  EXPECT_EQ(plan.passes, 1);
  for (int32_t i = 0; i < kMaxVessels; ++i) {
    EXPECT_EQ(plan.region[i].pass, 0) << i;
    EXPECT_EQ(plan.region[i].x, i % 4 * 59) << i;
    EXPECT_EQ(plan.region[i].y, i / 4 * 59) << i;
  }
}

struct PassCase {
  int32_t count;
  int32_t size;
  int32_t passes;
  int32_t perPass;
};

class PassesBySize : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassesBySize, AsManyToAPassAsFitInTheExactCorner) {
  const PassCase& c = GetParam();
  OutlineExtent extents[kMaxVessels];
  for (auto& e : extents) e = InField(c.size);
  RegionPlan plan = PlanVesselRegions(extents, c.count, c.size);
  EXPECT_EQ(plan.passes, c.passes);
  for (int32_t i = 0; i < c.count; ++i) {
    const VesselRegion& r = plan.region[i];
    EXPECT_EQ(r.pass, c.passes == 0 ? kOwnPass : i / c.perPass) << i;
    if (r.pass == kOwnPass) continue;
    // Inside the corner with the glow, and apart from every other region of its pass.
    EXPECT_LT(r.x + c.size + 2, 256) << i;
    EXPECT_LT(r.y + c.size + 2, 256) << i;
    for (int32_t j = 0; j < i; ++j) {
      const VesselRegion& o = plan.region[j];
      if (o.pass != r.pass) continue;
      const bool apart =
          o.x + c.size <= r.x || r.x + c.size <= o.x || o.y + c.size <= r.y || r.y + c.size <= o.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PassesBySize,
                         ::testing::Values(PassCase{16, 59, 1, 16}, PassCase{15, 64, 2, 9},
                                           PassCase{14, 69, 2, 9}, PassCase{8, 123, 2, 4},
                                           PassCase{4, 251, 0, 0}, PassCase{1, 512, 0, 0}));

TEST(RegionPlan, AVesselReachingPastTheCornerIsDrawnOnItsOwnAndTheNextTakesItsPlace) {
  OutlineExtent extents[3] = {InField(59), InField(59), InField(59)};
  extents[1].high = 256.0f;  // far beyond its panel: no region keeps it exact
  RegionPlan plan = PlanVesselRegions(extents, 3, 59);
  EXPECT_EQ(plan.region[0].pass, 0);
  EXPECT_EQ(plan.region[1].pass, kOwnPass);
  EXPECT_EQ(plan.region[2].pass, 0);
  EXPECT_EQ(plan.region[2].x, 59);
}

TEST(RegionPlan, AVesselFarAboveOrLeftOfItsPanelIsDrawnOnItsOwn) {
  OutlineExtent extents[2] = {InField(59), InField(59)};
  extents[0].low = -100.0f;
  RegionPlan plan = PlanVesselRegions(extents, 2, 59);
  EXPECT_EQ(plan.region[0].pass, kOwnPass);
  EXPECT_EQ(plan.region[1].pass, 0);
  EXPECT_EQ(plan.region[1].x, 0);
}

TEST(OutlineExtent, SpansEveryDrawnPointAtPanelScaleButTheWalls) {
  auto vessel = std::make_unique<GameVessel>();
  ClearTestVessel(vessel.get(), 0, 0, 0);
  PlaceTestRock(vessel.get(), 0, 0, {{{-48, -48}, {-48, 240}, {240, 240}}});  // the wall
  PlaceTestRock(vessel.get(), 4, KindTarget, {{{-19.2f, 96}, {96, 20}}, {{30, 211.2f}, {9, 9}}});
  OutlineExtent extent = MeasureVesselOutlines(vessel.get(), 96);  // half a pixel per unit
  EXPECT_FLOAT_EQ(extent.low, -9.6f);
  EXPECT_FLOAT_EQ(extent.high, 105.6f);
}

TEST(OutlineExtent, APointThatIsNotANumberKeepsTheVesselOutOfTheSharedRegions) {
  auto vessel = std::make_unique<GameVessel>();
  ClearTestVessel(vessel.get(), 0, 0, 0);
  PlaceTestRock(vessel.get(), 2, KindPlayer, {{{10, 10}, {20, 10}, {std::nanf(""), 30}}});
  OutlineExtent extents[2] = {MeasureVesselOutlines(vessel.get(), 59), InField(59)};
  RegionPlan plan = PlanVesselRegions(extents, 2, 59);
  EXPECT_EQ(plan.region[0].pass, kOwnPass);
  EXPECT_EQ(plan.region[1].pass, 0);
}

// ---- The same picture -------------------------------------------------------------------

// Every pixel of the back buffer composed both ways, from the same history strip.
class SameScreen : public GfxFixture {
 protected:
  void SetUp() override {
    UseBuiltFont();
    GfxFixture::SetUp();
    StartHistory(&strip_);
    // The canvas is shared the same way whichever way the glow is drawn; line by line,
    // the picture must not change by a single pixel.
    drawingBefore_ = CurrentGlowDrawing();
    SetGlowDrawing(GlowDrawing::LineByLine);
  }

  void TearDown() override {
    SetGlowDrawing(drawingBefore_);
    GfxFixture::TearDown();
  }

  // Draws the frame's screen one vessel at a time and then sharing the canvas, and counts
  // the pixels that differ; shows the frame as the loop does.
  int32_t DifferingPixels(SessionState* session) {
    GfxBeginFrame();
    if (!session->paused) UpdateHistory(session, &strip_);
    ComposeScreen(session, &strip_, CanvasSharing::OneVesselAtATime);
    std::vector<uint32_t> alone = Read(BackBufferSurface, 0, 0, 1024, 768);
    GfxBeginFrame();
    ComposeScreen(session, &strip_, CanvasSharing::Shared);
    std::vector<uint32_t> shared = Read(BackBufferSurface, 0, 0, 1024, 768);
    GfxEndFrame();
    int32_t differing = 0;
    for (size_t p = 0; p < alone.size(); ++p) differing += alone[p] != shared[p];
    return differing;
  }

  // How many of the live vessels the frame draws in shared regions, and in how many passes.
  RegionPlan Plan(const SessionState& session) {
    const int32_t size = static_cast<int32_t>(session.panelWidth);
    OutlineExtent extents[kMaxVessels];
    for (int32_t i = 0; i < session.vesselCount; ++i)
      extents[i] = MeasureVesselOutlines(&session.vessels[i], size);
    return PlanVesselRegions(extents, session.vesselCount, size);
  }
  static int32_t Shared(const RegionPlan& plan, int32_t count) {
    int32_t shared = 0;
    for (int32_t i = 0; i < count; ++i) shared += plan.region[i].pass != kOwnPass;
    return shared;
  }
  GlowDrawing drawingBefore_ = GlowDrawing::LineByLine;
  HistoryStrip strip_;
};

// Real games: from the title screen, a click on the last panel whenever the panels stand
// still, so every row from 1 to 16 vessels and every glide between them is drawn, then
// the full row plays on.
TEST_F(SameScreen, GamesSplitUpToAFullRowLookTheSameEveryFrame) {
  SetDebugSink(DiscardDebugText, nullptr);
  ConstructVesselSlots();
  SessionState session;
  InputState input;
  StartSession(&session, &input, VesselSlots(), 2468);
  int32_t sharedFrames = 0;
  int32_t twoPassFrames = 0;
  int32_t fullRowFrames = 0;
  for (int32_t frame = 0; frame < 900 && fullRowFrames < 240; ++frame) {
    if (session.transitionStep == 0 && session.vesselCount < kMaxVessels) {
      input.clickButtons = kButtonLeft;
      input.clickX = static_cast<int32_t>(session.panelX[session.vesselCount - 1] + 8);
      input.clickY = 384;
    }
    SimulateFrame(&session, &input);
    const RegionPlan plan = Plan(session);
    sharedFrames += Shared(plan, session.vesselCount) > 1;
    twoPassFrames += plan.passes >= 2;
    fullRowFrames += session.vesselCount == kMaxVessels && session.transitionStep == 0;
    ASSERT_EQ(DifferingPixels(&session), 0) << "frame " << frame << ", " << session.vesselCount
                                          << " vessels, glide step " << session.transitionStep;
  }
  EXPECT_EQ(fullRowFrames, 240);
  EXPECT_GT(sharedFrames, 240);
  EXPECT_GT(twoPassFrames, 0);
  DestroyVesselSlots();
  SetDebugSink(nullptr, nullptr);
}

// Hand-made rows: outlines that cross the panel's edges on every side, so the glow of each
// would spill into a neighbouring region if it were not cut; fading rocks; scores; and a
// vessel reaching past the shared corner, drawn on its own between the others.
class HandMadeRow : public SameScreen {
 protected:
  void SetUp() override {
    SameScreen::SetUp();
    std::memset(&session_, 0, sizeof session_);
    session_.vessels = vessels_.get();
    session_.vesselCount = kMaxVessels;
    session_.panelWidth = session_.prevPanelWidth = (1024.0f - 4.0f * 17) / 16;
    for (int32_t i = 0; i < kMaxVessels; ++i) {
      session_.panelX[i] = session_.prevPanelX[i] = i * session_.panelWidth + 4.0f * (i + 1);
      session_.panelFade[i] = 16;
      GameVessel* v = &vessels_[i];
      ClearTestVessel(v, i == 3 ? -1 : 0, 1000 * i + 7, i % 5 == 0);
      const float o = static_cast<float>(i);
      PlaceTestRock(v, 1, 0, {{{-30 + o, -20}, {-40, 210 - o}, {235, 232}, {220 + o, -45}}});
      PlaceTestRock(v, 2, KindPlayer, {{{96, 90 + o}, {90, 100}, {103.5f, 101}}});
      PlaceTestRock(v, 3, KindTarget, {{{1, 1}, {1, 191 - o}, {191, 190}}, {{150, 5}, {186, 40}}});
      v->rock[3].fade = 1.0f + o;
      v->rock[3].fadeLength = 20.0f;
    }
  }
  SessionState session_;
  std::unique_ptr<GameVessel[]> vessels_ = std::make_unique<GameVessel[]>(kMaxVessels);
};

TEST_F(HandMadeRow, EdgeCrossingOutlinesLookTheSame) {
  ASSERT_EQ(Shared(Plan(session_), kMaxVessels), kMaxVessels);
  EXPECT_EQ(DifferingPixels(&session_), 0);
}

TEST_F(HandMadeRow, AVesselDrawnOnItsOwnAmongSharedOnesLooksTheSame) {
  PlaceTestRock(&vessels_[6], 9, 0, {{{100, 100}, {100, 560}, {120, 560}}});
  const RegionPlan plan = Plan(session_);
  ASSERT_EQ(plan.region[6].pass, kOwnPass);
  ASSERT_EQ(Shared(plan, kMaxVessels), kMaxVessels - 1);
  EXPECT_EQ(DifferingPixels(&session_), 0);
}

TEST_F(HandMadeRow, OverlappingPanelsOfAGlideLookTheSame) {
  session_.vesselCount = 15;
  session_.transitionStep = 7;
  session_.panelWidth = 62.0f;
  for (int32_t i = 0; i < 15; ++i) session_.panelX[i] = i * 55.5f + 20.0f;  // overlapping
  ASSERT_GT(Shared(Plan(session_), 15), 1);
  EXPECT_EQ(DifferingPixels(&session_), 0);
}

}  // namespace

}  // namespace tolv
