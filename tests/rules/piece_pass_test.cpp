/*
 * Checks what the pass over the player's piece leaves in the vessel: first the two helpers that
 * wrap a heading error and choose a target, then steering, the forward push, the end of the game
 * and firing. The later tests set motion, contacts and frame number by hand and call PiecePass
 * directly, so no physics step or clock changes the numbers in between. The first rock added gets
 * index 3 and the next one 4, which is how the tests find a shot.
 */
#include <cmath>

#include "game/game_rules_passes.h"
#include "game_fixture.h"

namespace tolv {

namespace {

constexpr float kPi = 3.14159265f;

struct WrapCase {
  float error;
  float wrapped;
};

class HeadingError : public ::testing::TestWithParam<WrapCase> {};

TEST_P(HeadingError, BroughtIntoHalfTurn) {
  EXPECT_NEAR(WrapHeadingError(GetParam().error), GetParam().wrapped, 2e-6f);
}

// Both ends of the range are kept as they are, and 3 pi comes back as pi, one turn less. An error
// of 4 is past pi, so a turn comes off: 4 - 6.2832 = -2.2832.
INSTANTIATE_TEST_SUITE_P(Errors, HeadingError,
                         ::testing::Values(WrapCase{kPi, kPi}, WrapCase{-kPi, -kPi},
                                           WrapCase{3.0f * kPi, kPi}, WrapCase{0.5f, 0.5f},
                                           WrapCase{4.0f, 4.0f - 2.0f * kPi},
                                           WrapCase{-4.0f, -4.0f + 2.0f * kPi},
                                           WrapCase{7.0f, 7.0f - 2.0f * kPi}));

TEST(HeadingErrorExact, HalfTurnKept) {
  EXPECT_EQ(WrapHeadingError(kPi), kPi);
}

// No number of whole turns brings these into range: they are returned at once.
TEST(HeadingErrorExact, NonFiniteErrorsPassThrough) {
  EXPECT_EQ(WrapHeadingError(INFINITY), INFINITY);
  EXPECT_EQ(WrapHeadingError(-INFINITY), -INFINITY);
  EXPECT_TRUE(std::isnan(WrapHeadingError(NAN)));
}

using PiecePassTest = GameTest;

TEST_F(PiecePassTest, NearestTargetTiesGoToTheLowestIndex) {
  EXPECT_EQ(NearestTarget(vessel()), -1);
  // Piece at (96, 128): both 60 away.
  const int left = AddTarget(36.0f, 128.0f);
  const int right = AddTarget(156.0f, 128.0f);
  EXPECT_EQ(NearestTarget(vessel()), left);
  // One unit closer, 59 against 60, is enough to win over the lower index.
  Place(right, 155.0f, 128.0f);
  EXPECT_EQ(NearestTarget(vessel()), right);
  rock(right).fade = 4.0f;  // fading targets still count
  EXPECT_EQ(NearestTarget(vessel()), right);
  AddShot(100.0f, 128.0f);  // shots do not
  EXPECT_EQ(NearestTarget(vessel()), right);
}

TEST_F(PiecePassTest, SteersTowardTheNearestTarget) {
  piece().angle = 0.0f;
  AddTarget(96.0f, 60.0f);  // straight up the screen: a quarter turn the negative way
  PiecePass(vessel());
  // The heading is 0, so the error is the whole bearing of -pi/2, and the turn rate is that error
  // over 4096, about -0.00038.
  EXPECT_FLOAT_EQ(piece().vAngle, -kPi / 2.0f / 4096.0f);
}

struct CruiseCase {
  float vx;
  float vy;
  float expectVx;
  float expectVy;
};

class Cruise : public GameTest, public ::testing::WithParamInterface<CruiseCase> {};

// Heading along +x; the push is along the heading whatever the motion.
TEST_P(Cruise, PushedTowardCruisingSpeed) {
  const CruiseCase& c = GetParam();
  piece().angle = 0.0f;
  piece().vx = c.vx;
  piece().vy = c.vy;
  PiecePass(vessel());
  EXPECT_NEAR(piece().vx, c.expectVx, 1e-7f);
  EXPECT_NEAR(piece().vy, c.expectVy, 1e-7f);
  EXPECT_EQ(piece().vAngle, 0.0f);  // no target: the heading is kept
}

// The push is a fiftieth of 0.4 minus the speed: at rest 0.4 / 50 = 0.008, at 0.6 it is -0.2 / 50
// = -0.004. Speed counts in whatever direction the piece moves, so the last two rows move along y
// and still change only vx.
INSTANTIATE_TEST_SUITE_P(Speeds, Cruise,
                         ::testing::Values(CruiseCase{0.0f, 0.0f, 0.008f, 0.0f},
                                           CruiseCase{0.4f, 0.0f, 0.4f, 0.0f},
                                           CruiseCase{0.0f, 0.6f, -0.004f, 0.6f},
                                           CruiseCase{0.0f, -0.2f, 0.004f, -0.2f}));

struct DeathCase {
  const char* name;
  float targetFade;
  bool contact;
  int32_t gameOver;
};

class Death : public GameTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(Death, OnlyAnUntouchedTargetEndsTheGame) {
  const DeathCase& c = GetParam();
  const int target = AddTarget(40.0f, 40.0f);
  rock(target).fade = c.targetFade;
  if (c.contact) AddContact(target, vessel()->playerIndex);
  PiecePass(vessel());
  EXPECT_EQ(vessel()->gameOver, c.gameOver);
}

// The last two rows each drop one of the two conditions met in the first: a target not yet fading,
// and a contact with the piece.
INSTANTIATE_TEST_SUITE_P(Cases, Death,
                         ::testing::Values(DeathCase{"Untouched", 0.0f, true, 1},
                                           DeathCase{"Fading", 1.0f, true, 0},
                                           DeathCase{"NoContact", 0.0f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FireCase {
  int32_t frame;
  bool fires;
};

class Firing : public GameTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(Firing, EveryFortyFrames) {
  vessel()->frame = GetParam().frame;
  const int32_t before = vessel()->nVertexW;
  PiecePass(vessel());
  EXPECT_EQ(rock(3).state == kStateInPlay, GetParam().fires);
  EXPECT_EQ(vessel()->nVertexW > before, GetParam().fires);
}

// Fires when the frame divides by 40 without remainder, 0 included; -1, the frame number before
// play starts, does not count.
INSTANTIATE_TEST_SUITE_P(Frames, Firing,
                         ::testing::Values(FireCase{0, true}, FireCase{40, true},
                                           FireCase{80, true}, FireCase{39, false},
                                           FireCase{41, false}, FireCase{-1, false}));

TEST_F(PiecePassTest, ShotLeavesAlongTheHeading) {
  vessel()->frame = 0;
  piece().angle = 0.6f;
  piece().vx = 0.3f;
  PiecePass(vessel());
  const Rock& shot = rock(3);
  ASSERT_EQ(shot.state, kStateInPlay);
  EXPECT_EQ(vessel()->tag[3].kind, KindShot);
  EXPECT_EQ(shot.x, piece().x);
  EXPECT_EQ(shot.y, piece().y);
  EXPECT_EQ(shot.angle, 0.6f);
  // Its own velocity, one unit per substep, whatever the piece's.
  EXPECT_FLOAT_EQ(shot.vx, std::cos(0.6f));
  EXPECT_FLOAT_EQ(shot.vy, std::sin(0.6f));
  EXPECT_FLOAT_EQ(shot.mass, 2.25f);
  EXPECT_FLOAT_EQ(shot.inertia, 40.5f);
  EXPECT_FLOAT_EQ(shot.fadeLength, 15.0f);
  EXPECT_EQ(shot.damping, 1.0f);
  EXPECT_EQ(shot.friction, 0.0f);
  EXPECT_FLOAT_EQ(shot.contactDamping, 0.7f);
  EXPECT_EQ(shot.category, 8u);
  // Leaves out 2, the category of targets, so shots still collide with them.
  EXPECT_EQ(shot.ignoreMask, 5u);
  EXPECT_EQ(shot.reportMask, 0u);
  EXPECT_EQ(shot.nRockVertex, 8);
  EXPECT_NEAR(shot.boundRadius, 3.0f + 2.0f, 1e-5f);
}

TEST_F(PiecePassTest, RefusedShotIsNotRetried) {
  vessel()->frame = 0;
  AddTarget(piece().x, piece().y - 30.0f);
  Place(3, piece().x, piece().y);  // the target now sits on the firing point
  PiecePass(vessel());
  EXPECT_EQ(rock(4).state, kStateFree);
  // Frame 1 is no multiple of 40, so the refused shot is not made up for; slot 4, the next after
  // the target, stays free.
  vessel()->frame = 1;
  PiecePass(vessel());
  EXPECT_EQ(rock(4).state, kStateFree);
}

TEST_F(PiecePassTest, DeathStillFiresThatFrameButNothingAfter) {
  vessel()->frame = 40;
  const int target = AddTarget(40.0f, 40.0f);
  AddContact(target, vessel()->playerIndex);
  PiecePass(vessel());
  EXPECT_EQ(vessel()->gameOver, 1);
  EXPECT_EQ(rock(target + 1).state, kStateInPlay);  // the shot of frame 40

  // Over: the piece is neither steered, driven nor firing.
  vessel()->frame = 80;
  // Frame 80 would fire in a running game, so only the finished game can hold the shot back.
  const Rock before = piece();
  PiecePass(vessel());
  EXPECT_EQ(piece().vx, before.vx);
  EXPECT_EQ(piece().vAngle, before.vAngle);
  EXPECT_EQ(rock(target + 2).state, kStateFree);
}

}  // namespace

}  // namespace tolv
