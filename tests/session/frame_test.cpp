#include "session/frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "case_name.h"
#include "session_fixture.h"

namespace tolv {

namespace {

using Frame = SessionTest;

TEST_F(Frame, StartShowsTheTitleWithSlotZerosSourceSeeded) {
  EXPECT_EQ(session.vessels, VesselSlots());
  EXPECT_EQ(session.vesselCount, 1);
  EXPECT_FALSE(session.paused);
  EXPECT_EQ(Slot(0).frame, -1);
  EXPECT_EQ(Slot(0).random.pos, kSeed);
  EXPECT_EQ(session.scoreSum, 0);
  EXPECT_FALSE(session.gameOverLatch);
  EXPECT_EQ(session.panelFade[0], 16);
  EXPECT_EQ(input.lastKey, 0);
  EXPECT_FALSE(input.quit);
}

struct PauseCase {
  const char* name;
  bool pausedBefore;
  std::vector<int32_t> keys;
  std::vector<int32_t> wheel;
  bool pausedAfter;
};

const PauseCase kPauseCases[] = {
    {"space pauses", false, {kKeySpace}, {}, true},
    {"space resumes", true, {kKeySpace}, {}, false},
    {"space twice in one frame toggles once", false, {kKeySpace, kKeySpace}, {}, true},
    {"another key after space loses the toggle", false, {kKeySpace, 'A'}, {}, false},
    {"space after another key toggles", false, {'A', kKeySpace}, {}, true},
    {"wheel forward resumes", true, {}, {kWheelNotch}, false},
    {"wheel forward keeps playing", false, {}, {kWheelNotch}, false},
    {"wheel backward pauses", false, {}, {-kWheelNotch}, true},
    {"wheel backward keeps the pause", true, {}, {-kWheelNotch}, true},
    {"wheel forward and back cancel", true, {}, {kWheelNotch, -kWheelNotch}, true},
    {"the wheel is read after the key", false, {kKeySpace}, {kWheelNotch}, false},
};

class PauseSwitch : public SessionTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseSwitch, ReadsTheLastKeyThenTheWheelSign) {
  const PauseCase& c = GetParam();
  session.paused = c.pausedBefore;
  for (int32_t key : c.keys) InputKeyDown(&input, key);
  for (int32_t delta : c.wheel) InputWheel(&input, delta);
  SimulateFrame(&session, &input);
  EXPECT_EQ(session.paused, c.pausedAfter);
  EXPECT_EQ(input.lastKey, 0);
  EXPECT_EQ(input.wheelDelta, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseSwitch, ::testing::ValuesIn(kPauseCases),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                           return CaseName(info.param.name);
                         });

TEST_F(Frame, HoldingSpaceTogglesOncePerFrame) {
  const bool expected[] = {true, false, true, false};
  for (bool paused : expected) {
    for (int repeat = 0; repeat < 3; ++repeat) InputKeyDown(&input, kKeySpace);
    SimulateFrame(&session, &input);
    EXPECT_EQ(session.paused, paused);
  }
}

TEST_F(Frame, PausedVesselsStandStillWhileClicksAndGlidesGoOn) {
  ClickLeft(MiddleX(0), kMiddleY);
  FinishGlide();
  InputKeyDown(&input, kKeySpace);
  SimulateFrame(&session, &input);
  ASSERT_TRUE(session.paused);

  InputLeftButtonDown(&input, kButtonLeft, MiddleX(1), kMiddleY);
  SimulateFrame(&session, &input);
  ASSERT_EQ(session.vesselCount, 3);
  const Rock piece = *Slot(0).playerRock;
  const int32_t frame = Slot(0).frame;
  for (int i = 0; i < kTransitionFrames; ++i) SimulateFrame(&session, &input);
  EXPECT_EQ(session.transitionStep, 0) << "the glide ran to its end";
  EXPECT_EQ(session.panelWidth, TargetPanelWidth(3));
  EXPECT_EQ(Slot(0).frame, frame);
  EXPECT_EQ(std::memcmp(&piece, Slot(0).playerRock, sizeof piece), 0);
}

TEST_F(Frame, PlayingFrameRunsPhysicsAndRulesInEveryLiveVessel) {
  ClickLeft(MiddleX(0), kMiddleY);
  ASSERT_EQ(session.vesselCount, 2);
  const Rock before[] = {*Slot(0).playerRock, *Slot(1).playerRock};
  // The piece starts at rest: the first frame's rules set it going, the second moves it.
  SimulateFrame(&session, &input);
  SimulateFrame(&session, &input);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Slot(i).frame, 2) << "slot " << i;
    const Rock& piece = *Slot(i).playerRock;
    EXPECT_TRUE(piece.x != before[i].x || piece.y != before[i].y) << "slot " << i;
  }
}

// A new copy's mark is drawn dim in the frame of its click and one step brighter in each
// frame after one whose history row was drawn; a paused frame draws no row, so the frame
// after it finds the mark as it was.
TEST_F(Frame, NewMarkBrightensOncePerDrawnRow) {
  InputLeftButtonDown(&input, kButtonLeft, MiddleX(0), kMiddleY);
  InputLeftButtonUp(&input);
  SimulateFrame(&session, &input);
  ASSERT_EQ(session.vesselCount, 2);
  EXPECT_EQ(session.panelFade[1], 5) << "the frame of the click";
  SimulateFrame(&session, &input);
  EXPECT_EQ(session.panelFade[1], 6);
  InputKeyDown(&input, kKeySpace);
  SimulateFrame(&session, &input);  // brightens for the row drawn last frame, then pauses
  EXPECT_EQ(session.panelFade[1], 7);
  SimulateFrame(&session, &input);
  SimulateFrame(&session, &input);
  EXPECT_EQ(session.panelFade[1], 7) << "paused frames draw no row";
  InputKeyDown(&input, kKeySpace);
  SimulateFrame(&session, &input);  // the last frame was paused: resumes at the same fade
  EXPECT_EQ(session.panelFade[1], 7);
  for (int i = 0; i < 20; ++i) SimulateFrame(&session, &input);
  EXPECT_EQ(session.panelFade[1], kFullFade);
  EXPECT_EQ(session.panelFade[0], kFullFade);
}

// The two copies of a split draw the same random numbers, but with the pieces a degree
// apart their games soon differ.
TEST_F(Frame, SplitCopiesPlayOnDifferently) {
  ClickLeft(MiddleX(0), kMiddleY);
  const Rock& a = *Slot(0).playerRock;
  const Rock& b = *Slot(1).playerRock;
  for (int i = 0; i < 60; ++i) SimulateFrame(&session, &input);
  EXPECT_NE(a.angle, b.angle);
  EXPECT_TRUE(a.x != b.x || a.y != b.y);
}

TEST_F(Frame, SummedScoreAddsTheGainsOfEveryVessel) {
  ClickLeft(MiddleX(0), kMiddleY);
  int32_t expectedSum = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    int32_t before = 0;
    for (int i = 0; i < session.vesselCount; ++i) before += Slot(i).score;
    SimulateFrame(&session, &input);
    int32_t after = 0;
    for (int i = 0; i < session.vesselCount; ++i) after += Slot(i).score;
    if (session.gameOverLatch) break;  // the frame of the first game over adds only in part
    expectedSum += after - before;
    ASSERT_EQ(session.scoreSum, expectedSum) << "frame " << frame;
  }
  EXPECT_GT(expectedSum, 0) << "some target was hit";
}

}  // namespace

}  // namespace tolv
