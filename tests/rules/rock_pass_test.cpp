#include <cfloat>
#include <cmath>

#include "game/game_rules_passes.h"
#include "game_fixture.h"

namespace tolv {

namespace {

using RockPassTest = GameTest;

struct HitCase {
  const char* name;
  float targetFade;  // before the hit
  float shotFade;
  int32_t gameOver;
  int32_t scoreGain;
  float targetFadeAfter;
  float shotFadeAfter;
};

class Hits : public GameTest, public ::testing::WithParamInterface<HitCase> {};

// The shot (index 3) is lower than the target (index 4), so the target's own fade step
// in the same pass moves a fresh hit from 1 on to 2.
TEST_P(Hits, ScoreAndFade) {
  const HitCase& c = GetParam();
  const int shot = AddShot(150.0f, 150.0f);
  const int target = AddTarget(40.0f, 40.0f);
  ASSERT_LT(shot, target);
  rock(target).fade = c.targetFade;
  rock(shot).fade = c.shotFade;
  vessel()->gameOver = c.gameOver;
  AddContact(shot, target);
  RockPass(vessel());
  EXPECT_EQ(vessel()->score, c.scoreGain);
  EXPECT_FLOAT_EQ(rock(target).fade, c.targetFadeAfter);
  EXPECT_FLOAT_EQ(rock(shot).fade, c.shotFadeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Hits,
    ::testing::Values(HitCase{"Untouched", 0.0f, 0.0f, 0, 1, 2.0f, 2.0f},
                      HitCase{"TargetAlreadyFading", 3.0f, 0.0f, 0, 0, 4.0f, 0.0f},
                      HitCase{"FadingShotStillScores", 0.0f, 5.0f, 0, 1, 2.0f, 6.0f},
                      HitCase{"OverMarksWithoutScore", 0.0f, 0.0f, 1, 0, 2.0f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RockPassTest, OneShotScoresTwoTargetsInOneFrame) {
  const int first = AddTarget(40.0f, 40.0f);
  const int shot = AddShot(150.0f, 150.0f);
  const int second = AddTarget(150.0f, 40.0f, 6, 12.0f);
  AddContact(first, shot);
  AddContact(shot, second);
  RockPass(vessel());
  EXPECT_EQ(vessel()->score, 2);
  // The lower-index target was passed before the shot marked it; the higher one fades on.
  EXPECT_FLOAT_EQ(rock(first).fade, 1.0f);
  EXPECT_FLOAT_EQ(rock(second).fade, 2.0f);
  // A hit target passes through the piece and other targets from now on.
  EXPECT_EQ(rock(first).ignoreMask, 4u | 3u);
  EXPECT_EQ(rock(second).ignoreMask, 4u | 3u);
}

TEST_F(RockPassTest, FadingShotIsRemovedInTheFourteenthFrameAfterItsHit) {
  const int shot = AddShot(150.0f, 150.0f);
  const int target = AddTarget(40.0f, 40.0f);
  AddContact(shot, target);
  RockPass(vessel());
  vessel()->nPair = 0;
  vessel()->findA = -1;
  for (int frame = 1; frame <= 13; ++frame) {
    RockPass(vessel());
    ASSERT_EQ(rock(shot).state, kStateInPlay) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(rock(shot).fade, 15.0f);
  RockPass(vessel());
  EXPECT_EQ(rock(shot).state, kStateFree);
  EXPECT_EQ(rock(target).state, kStateFree);
}

struct LeaveCase {
  float x;
  float y;
  bool removed;
};

class LeavingField : public GameTest, public ::testing::WithParamInterface<LeaveCase> {};

// A shot's box reaches 3 (its size) plus 2 (its margin) from its centre along the axes.
TEST_P(LeavingField, OnlyWhollyOutsideBoxesAreRemoved) {
  const LeaveCase& c = GetParam();
  const int shot = AddShot(96.0f, 60.0f);
  Place(shot, c.x, c.y);
  RockPass(vessel());
  EXPECT_EQ(rock(shot).state == kStateFree, c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LeavingField,
    ::testing::Values(LeaveCase{-5.5f, 96.0f, true}, LeaveCase{-4.5f, 96.0f, false},
                      LeaveCase{197.5f, 96.0f, true}, LeaveCase{196.5f, 96.0f, false},
                      LeaveCase{96.0f, -5.5f, true}, LeaveCase{96.0f, 197.5f, true},
                      LeaveCase{96.0f, 196.5f, false}));

TEST_F(RockPassTest, TargetsOutsideTheFieldStay) {
  const int target = AddTarget(-30.0f, 96.0f);
  RockPass(vessel());
  EXPECT_EQ(rock(target).state, kStateInPlay);
}

struct PullCase {
  const char* name;
  float fade;
  int32_t gameOver;
  bool pulled;
};

class Pull : public GameTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Pull, TowardThePiece) {
  const PullCase& c = GetParam();
  const int target = AddTarget(30.0f, 128.0f);  // level with the piece, to its left
  rock(target).fade = c.fade;
  vessel()->gameOver = c.gameOver;
  RockPass(vessel());
  if (c.pulled) {
    EXPECT_GT(rock(target).vx, 0.0f);
    EXPECT_LT(std::fabs(rock(target).vy), 0.05f * rock(target).vx);
  } else {
    EXPECT_EQ(rock(target).vx, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Pull,
                         ::testing::Values(PullCase{"Untouched", 0.0f, 0, true},
                                           PullCase{"Fading", 2.0f, 0, false},
                                           PullCase{"GameOver", 0.0f, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RockPassTest, SceneryAndPieceAreLeftAlone) {
  const Rock before = piece();
  rock(0).fade = 3.0f;  // even a fade on scenery does nothing
  RockPass(vessel());
  EXPECT_EQ(piece().vx, before.vx);
  EXPECT_EQ(rock(0).fade, 3.0f);
  EXPECT_EQ(rock(0).state, kStateInPlay);
}

}  // namespace

}  // namespace tolv
