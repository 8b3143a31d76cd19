#include "session/panel_layout.h"

#include <gtest/gtest.h>

#include "session_fixture.h"

namespace tolv {

namespace {

struct WidthCase {
  int32_t vesselCount;
  float width;
};

TEST(TargetPanelWidth, LeavesFourPixelGapsBetweenAndAtBothEnds) {
  const WidthCase cases[] = {{1, 512.0f}, {2, 506.0f}, {3, 336.0f}, {16, 59.75f}};
  for (const WidthCase& c : cases) {
    EXPECT_EQ(TargetPanelWidth(c.vesselCount), c.width) << c.vesselCount << " vessels";
  }
}

using PanelLayout = SessionTest;

TEST_F(PanelLayout, OneVesselFillsTheMiddleSquare) {
  EXPECT_EQ(session.panelWidth, 512.0f);
  EXPECT_EQ(session.panelX[0], 256.0f);
  EXPECT_EQ(PanelTop(&session), 128);
  EXPECT_EQ(PanelBottom(&session), 640);
}

TEST_F(PanelLayout, SixteenPanelsEndFourPixelsFromTheRightEdge) {
  GrowRowTo(16);
  EXPECT_EQ(session.panelWidth, 59.75f);
  EXPECT_EQ(session.panelX[0], 4.0f);
  EXPECT_EQ(session.panelX[1], 67.75f);
  EXPECT_EQ(session.panelX[15] + session.panelWidth, 1020.0f);
  // The panels' rows are cut toward zero: 384 -/+ 29.875.
  EXPECT_EQ(PanelTop(&session), 354);
  EXPECT_EQ(PanelBottom(&session), 413);
}

// Going from two panels to one, the survivor glides from its place to the centre while
// growing from 506 to 512, over exactly 15 frames.
struct GlideCase {
  const char* name;
  int removed;
  float startX;
};

class TwoToOneGlide : public SessionTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(TwoToOneGlide, LandsCentredAfterFifteenFrames) {
  GrowRowTo(2);
  ASSERT_EQ(session.panelX[0], 4.0f);
  ASSERT_EQ(session.panelX[1], 514.0f);
  // The removal comes in the first frame the split's glide allows, before any idle layout.
  ClickRight(MiddleX(GetParam().removed), kMiddleY);
  ASSERT_EQ(session.vesselCount, 1);
  ASSERT_EQ(session.transitionStep, 1);

  float previousWidth = 506.0f;
  for (int frame = 1; frame <= kTransitionFrames; ++frame) {
    LayoutPanels(&session);
    EXPECT_GT(session.panelWidth, previousWidth) << "frame " << frame;
    // Centred on the screen's middle while growing, after starting from its old place.
    const float centred = (1024.0f - session.panelWidth) / 2.0f;
    const float expectedX = (frame * centred + (15 - frame) * GetParam().startX) / 15.0f;
    EXPECT_FLOAT_EQ(session.panelX[0], expectedX) << "frame " << frame;
    EXPECT_EQ(session.transitionStep, frame < kTransitionFrames ? frame + 1 : 0);
    previousWidth = session.panelWidth;
  }
  EXPECT_EQ(session.panelWidth, 512.0f);
  EXPECT_EQ(session.panelX[0], 256.0f);

  LayoutPanels(&session);  // idle again: the layout stays put
  EXPECT_EQ(session.panelWidth, 512.0f);
  EXPECT_EQ(session.panelX[0], 256.0f);
  EXPECT_EQ(session.prevPanelX[0], 256.0f);
}

INSTANTIATE_TEST_SUITE_P(Removal, TwoToOneGlide,
                         ::testing::Values(GlideCase{"RightPanelRemoved", 1, 4.0f},
                                           GlideCase{"LeftPanelRemoved", 0, 514.0f}),
                         [](const ::testing::TestParamInfo<GlideCase>& info) {
                           return info.param.name;
                         });

TEST_F(PanelLayout, FirstGlideFrameMovesAFifteenthOfTheWay) {
  ClickLeft(MiddleX(0), kMiddleY);
  LayoutPanels(&session);
  EXPECT_FLOAT_EQ(session.panelWidth, (506.0f + 14.0f * 512.0f) / 15.0f);
  EXPECT_FLOAT_EQ(session.panelX[0], (4.0f + 14.0f * 256.0f) / 15.0f);
  // The copy starts from its source's place.
  EXPECT_FLOAT_EQ(session.panelX[1], (514.0f + 14.0f * 256.0f) / 15.0f);
  EXPECT_EQ(session.transitionStep, 2);
}

}  // namespace

}  // namespace tolv
