/*
 * Checks how clicks and taps on the row of panels split, remove or restart vessels. A test puts a
 * press into the input, lets the session act on it directly or through a whole frame, and then
 * looks at the vessel count, the slots and the places the panels glide from. Vessels change slots
 * as the row grows and shrinks, so several tests first give each one a distinct score to recognise
 * it by. A split or removal starts a glide during which clicks are lost, so tests that click again
 * let it finish first.
 */
#include "session/panels.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game/game_setup.h"
#include "session_fixture.h"

namespace tolv {

namespace {

// Kept as a float because a test below compares an angle plus this value for exact equality.
constexpr float kOneDegree = 3.14159265358979f / 180.0f;

// Marks each live vessel with its slot in its score, to follow vessels as they move.
void MarkVessels(SessionState* session) {
  for (int32_t i = 0; i < session->vesselCount; ++i) session->vessels[i].score = 100 + i;
}

// The panel a split of marked vessels hit: the one whose mark its new neighbour repeats.
int SplitPanel(const SessionState& session) {
  // A split puts the copy just right of its source, score included, so the first equal pair names
  // the panel: 100, 101, 101 gives 1. The loop stops one short because each vessel is compared
  // with the next.
  for (int32_t i = 0; i + 1 < session.vesselCount; ++i) {
    if (session.vessels[i].score == session.vessels[i + 1].score) return i;
  }
  return -1;
}

using PanelClicks = SessionTest;

struct HitCase {
  int32_t x;
  int32_t y;
  int panel;  // the panel hit, -1 for none
};

// GoogleTest prints a failing case through this operator; without it the report would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const HitCase& c) {
  return out << "click at " << c.x << ", " << c.y;
}

// One panel spans x 256..768 and y 128..640, both ends included.
class SinglePanelHit : public SessionTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SinglePanelHit, SplitsOnlyInsideTheEdges) {
  ClickLeft(GetParam().x, GetParam().y);
  EXPECT_EQ(session.vesselCount, GetParam().panel < 0 ? 1 : 2);
  // The click is used up whether it hit a panel or not, so a miss cannot take effect in a later
  // frame.
  EXPECT_EQ(input.clickButtons, 0);
}

// Positions on each edge and one pixel beyond it. The negative ones mirror the edge values 256 and
// 640, so a position that lost its sign would show up as a hit.
INSTANTIATE_TEST_SUITE_P(Edges, SinglePanelHit,
                         ::testing::Values(HitCase{256, 128, 0}, HitCase{768, 640, 0},
                                           HitCase{256, 640, 0}, HitCase{768, 128, 0},
                                           HitCase{255, 384, -1}, HitCase{769, 384, -1},
                                           HitCase{512, 127, -1}, HitCase{512, 641, -1},
                                           HitCase{-256, 384, -1}, HitCase{512, -640, -1}));

// Two panels stand at 4..510 and 514..1020.
class TwoPanelHit : public SessionTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TwoPanelHit, GapsAndEndsHitNothing) {
  GrowRowTo(2);
  MarkVessels(&session);
  ClickLeft(GetParam().x, GetParam().y);
  EXPECT_EQ(session.vesselCount, GetParam().panel < 0 ? 2 : 3);
  if (GetParam().panel >= 0) {
    EXPECT_EQ(SplitPanel(session), GetParam().panel);
  }
}

// Two panels are (1024 - 3 * 4) / 2 = 506 wide. Around the middle row 384 they reach 253 pixels up
// and down, which makes 131 and 637 the last rows that hit.
INSTANTIATE_TEST_SUITE_P(Gaps, TwoPanelHit,
                         ::testing::Values(HitCase{3, 384, -1}, HitCase{4, 384, 0},
                                           HitCase{510, 384, 0}, HitCase{511, 384, -1},
                                           HitCase{513, 384, -1}, HitCase{514, 384, 1},
                                           HitCase{1020, 384, 1}, HitCase{1021, 384, -1},
                                           HitCase{514, 131, 1}, HitCase{514, 130, -1},
                                           HitCase{514, 637, 1}, HitCase{514, 638, -1}));

// A finger's tap in a gap or a margin lands on the nearer panel's edge pixel; a mouse's
// click at the same pixel (the table above) hits nothing.
struct FingerCase {
  int32_t x;
  int32_t y;
  int32_t landsAt;  // the tap's x once moved; -1: it hits nothing
  int panel;
};

std::ostream& operator<<(std::ostream& out, const FingerCase& c) {
  return out << "tap at " << c.x << ", " << c.y;
}

class TwoPanelTap : public SessionTest, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(TwoPanelTap, GapsAndMarginsLandOnTheNearerPanel) {
  GrowRowTo(2);
  MarkVessels(&session);
  InputFingerPress(&input, kButtonLeft, GetParam().x, GetParam().y);
  // Must come between the press and ApplyClick, as it rewrites the pending click's position.
  NudgeFingerOntoPanel(&session, &input);
  if (GetParam().landsAt >= 0) {
    EXPECT_EQ(input.clickX, GetParam().landsAt);
  }
  // Only x is ever moved. A tap above or below the row, such as 512, 130, keeps its y and so still
  // hits nothing.
  EXPECT_EQ(input.clickY, GetParam().y);
  ApplyClick(&session, &input);
  EXPECT_EQ(session.vesselCount, GetParam().panel < 0 ? 2 : 3);
  if (GetParam().panel >= 0) {
    EXPECT_EQ(SplitPanel(session), GetParam().panel);
  }
}

// In the gap, 511 is one pixel from 510 and three from 514, so it goes left, and 513 goes right.
// 512 is two from both and goes left. 300 is already on a panel and stays.
INSTANTIATE_TEST_SUITE_P(Gaps, TwoPanelTap,
                         ::testing::Values(FingerCase{511, 384, 510, 0}, FingerCase{512, 384, 510, 0},
                                           FingerCase{513, 384, 514, 1}, FingerCase{300, 384, 300, 0},
                                           FingerCase{0, 384, 4, 0}, FingerCase{3, 384, 4, 0},
                                           FingerCase{1021, 384, 1020, 1},
                                           FingerCase{1023, 384, 1020, 1},
                                           FingerCase{512, 130, -1, -1},
                                           FingerCase{512, 638, -1, -1}));

TEST_F(PanelClicks, ALongPressInAGapRemovesTheNearerPanelsVessel) {
  GrowRowTo(2);
  FinishGlide();
  MarkVessels(&session);
  // One pixel short of the second panel's edge at 514 and three past the first one's, so the
  // vessel marked 101 is removed.
  InputFingerPress(&input, kButtonRight, 513, 384);
  NudgeFingerOntoPanel(&session, &input);
  ApplyClick(&session, &input);
  FinishGlide();
  ASSERT_EQ(session.vesselCount, 1);
  EXPECT_EQ(session.vessels[0].score, 100);  // the right-hand vessel went
}

TEST_F(PanelClicks, FirstLeftClickOnTheTitleStartsTwoRunningGames) {
  session.scoreSum = 7;  // left over from the previous game
  // A frame below 0 means the vessel is still on the title screen. The first split starts the
  // game, and source and copy both stand at frame 0 afterwards.
  ASSERT_LT(Slot(0).frame, 0);
  ClickLeft(MiddleX(0), kMiddleY);
  ASSERT_EQ(session.vesselCount, 2);
  EXPECT_EQ(Slot(0).frame, 0);
  EXPECT_EQ(Slot(1).frame, 0);
  EXPECT_EQ(session.scoreSum, 0);
  EXPECT_EQ(session.transitionStep, 1);
}

TEST_F(PanelClicks, SplitTurnsOnlyTheCopysPieceByOneDegree) {
  // Read before the click, so that the source can be shown to keep its angle and the copy's can be
  // measured from it.
  const float angle = Slot(0).playerRock->angle;
  ClickLeft(MiddleX(0), kMiddleY);
  EXPECT_EQ(Slot(0).playerRock->angle, angle);
  EXPECT_EQ(Slot(1).playerRock->angle, angle + kOneDegree);
  EXPECT_EQ(session.panelFade[0], 16);
  EXPECT_EQ(session.panelFade[1], 5);
}

// A vessel holds pointers into itself: to the player's rock, from each rock to its owner and tag,
// and from each tag back to its rock. Copied as they stand they would lead into the source, so
// each must be set to the copy's own parts. The place in the random bytes, by contrast, must be
// the same in both.
TEST_F(PanelClicks, SplitCopyIsIndependentOfItsSource) {
  ClickLeft(MiddleX(0), kMiddleY);
  GameVessel& source = Slot(0);
  GameVessel& copy = Slot(1);
  ASSERT_EQ(copy.playerIndex, source.playerIndex);
  EXPECT_EQ(copy.playerRock, &copy.rock[copy.playerIndex]);
  EXPECT_EQ(copy.random.pos, source.random.pos);
  EXPECT_NE(copy.pair, source.pair);
  for (int i = 0; i < kMaxRocks; ++i) {
    EXPECT_EQ(copy.rock[i].owner, static_cast<RockBase*>(&copy)) << i;
    EXPECT_EQ(copy.rock[i].tag, &copy.tag[i]);
    EXPECT_EQ(copy.tag[i].rock, &copy.rock[i]);
  }
  // Taking the copy's piece off the field leaves the source's in play.
  const int32_t sourceVertices = source.nVertexW;
  DiscardRock(&copy.tag[copy.playerIndex]);
  EXPECT_EQ(copy.playerRock->state, kStateFree);
  EXPECT_EQ(source.playerRock->state, kStateInPlay);
  EXPECT_EQ(source.nVertexW, sourceVertices);
  EXPECT_LT(copy.nVertexW, sourceVertices);
}

TEST_F(PanelClicks, SplitInTheMiddleShiftsTheRightHandVesselsAlong) {
  GrowRowTo(3);
  MarkVessels(&session);
  // Kept from before the click, which lays down new starting places for the glide.
  const float oldX[] = {session.panelX[0], session.panelX[1], session.panelX[2]};
  ClickLeft(MiddleX(1), kMiddleY);
  ASSERT_EQ(session.vesselCount, 4);
  // The marks were 100, 101, 102. The copy of 101 takes slot 2 and pushes 102 on to slot 3.
  const int32_t scores[] = {100, 101, 101, 102};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).score, scores[i]) << "slot " << i;
  // Each moved vessel glides from where it stood; the copy from its source.
  EXPECT_EQ(session.prevPanelX[2], oldX[1]);
  EXPECT_EQ(session.prevPanelX[3], oldX[2]);
  // The copy's mark starts dim, the moved vessel's at full brightness.
  EXPECT_EQ(session.panelFade[2], 5);
  EXPECT_EQ(session.panelFade[3], 16);
}

TEST_F(PanelClicks, SixteenVesselsRefuseASplit) {
  GrowRowTo(16);
  MarkVessels(&session);
  ClickLeft(MiddleX(3), kMiddleY);
  EXPECT_EQ(session.vesselCount, 16);
  // A refused split starts no glide, so the click after it would not be lost.
  EXPECT_EQ(session.transitionStep, 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Slot(i).score, 100 + i);
}

TEST_F(PanelClicks, ClicksDuringAGlideAreLostEvenWhilePaused) {
  // The glide has to go on during a pause, or the row would not take clicks again below.
  session.paused = true;
  InputLeftButtonDown(&input, kButtonLeft, MiddleX(0), kMiddleY);
  SimulateFrame(&session, &input);  // the split's frame
  ASSERT_EQ(session.vesselCount, 2);
  // With 15 transition frames this covers the 14 after the split. Each gets a fresh press, which
  // is cleared without removing anything.
  for (int frame = 1; frame < kTransitionFrames; ++frame) {
    InputRightButtonDown(&input, kButtonRight, MiddleX(0), kMiddleY);
    SimulateFrame(&session, &input);
    EXPECT_EQ(session.vesselCount, 2) << frame << " frames after the split";
    EXPECT_EQ(input.clickButtons, 0);
  }
  InputRightButtonDown(&input, kButtonRight, MiddleX(0), kMiddleY);
  SimulateFrame(&session, &input);
  EXPECT_EQ(session.vesselCount, 1) << "the 15th frame after takes clicks again";
}

TEST_F(PanelClicks, RightPressWhileLeftHeldSplits) {
  InputLeftButtonDown(&input, kButtonLeft, 10, 10);
  // The second press replaces the first one's position in the gapless margin at 10, 10 and carries
  // both button bits. The left bit decides, so it splits rather than removes.
  InputRightButtonDown(&input, kButtonLeft | kButtonRight, MiddleX(0), kMiddleY);
  ApplyClick(&session, &input);
  EXPECT_EQ(session.vesselCount, 2);
}

TEST_F(PanelClicks, RemovingTheLastPanelOnlyShortensTheRow) {
  GrowRowTo(3);
  MarkVessels(&session);
  ClickRight(MiddleX(2), kMiddleY);
  ASSERT_EQ(session.vesselCount, 2);
  EXPECT_EQ(Slot(0).score, 100);
  EXPECT_EQ(Slot(1).score, 101);
  // No vessel changes slot, yet a glide starts, because the two panels left widen from 336 to 506.
  EXPECT_EQ(session.transitionStep, 1);
}

TEST_F(PanelClicks, RemovingTheFirstPanelMovesEveryVesselLeft) {
  GrowRowTo(3);
  MarkVessels(&session);
  const float oldX[] = {session.panelX[0], session.panelX[1], session.panelX[2]};
  ClickRight(MiddleX(0), kMiddleY);
  ASSERT_EQ(session.vesselCount, 2);
  EXPECT_EQ(Slot(0).score, 101);
  EXPECT_EQ(Slot(1).score, 102);
  // Moving to another slot is a copy as well, so the pointer to the player's rock must lead into
  // the new slot.
  EXPECT_EQ(Slot(0).playerRock, &Slot(0).rock[Slot(0).playerIndex]);
  EXPECT_EQ(session.prevPanelX[0], oldX[1]);
  EXPECT_EQ(session.prevPanelX[1], oldX[2]);
}

TEST_F(PanelClicks, SingleVesselStillPlayingIgnoresARightClick) {
  // Splitting and then removing the copy is how the row gets back to a single vessel that has left
  // the title screen. As its game is not over, a right click must neither remove nor restart it.
  ClickLeft(MiddleX(0), kMiddleY);
  FinishGlide();
  ClickRight(MiddleX(1), kMiddleY);
  FinishGlide();
  ASSERT_EQ(session.vesselCount, 1);
  const int32_t frame = Slot(0).frame;
  ClickRight(MiddleX(0), kMiddleY);
  EXPECT_EQ(session.vesselCount, 1);
  EXPECT_EQ(Slot(0).frame, frame);
  EXPECT_EQ(session.transitionStep, 0);
}

TEST_F(PanelClicks, GameOverNeedsTheRowDownToOneBeforeARestart) {
  GrowRowTo(2);
  // Slot 1 is the finished one because removing panel 0 moves it into slot 0, where the restart
  // then finds it.
  Slot(1).gameOver = 1;
  session.gameOverLatch = true;
  session.scoreSum = 9;
  ClickRight(MiddleX(0), kMiddleY);  // two vessels: a removal, not a restart
  ASSERT_EQ(session.vesselCount, 1);
  EXPECT_TRUE(session.gameOverLatch);
  FinishGlide();

  // The new opening takes two places further on in the random bytes. The remainder covers the wrap
  // at their end: from the last place the position goes to 1.
  const int32_t randomPos = Slot(0).random.pos;
  ClickRight(MiddleX(0), kMiddleY);
  EXPECT_FALSE(session.gameOverLatch);
  EXPECT_EQ(Slot(0).frame, -1) << "back on the title screen";
  EXPECT_EQ(Slot(0).gameOver, 0);
  EXPECT_EQ(Slot(0).random.pos, (randomPos + 2) % kRandomBytesSize) << "not seeded again";
  EXPECT_EQ(session.scoreSum, 9) << "the old sum stays up until the next start";
  EXPECT_EQ(session.transitionStep, 0) << "a restart does not glide";
  EXPECT_EQ(session.panelFade[0], 16);

  ClickLeft(MiddleX(0), kMiddleY);
  EXPECT_EQ(session.scoreSum, 0);
}

TEST_F(PanelClicks, FinishedVesselCanBeSplitAndItsCopyIsOverToo) {
  GrowRowTo(2);
  Slot(0).gameOver = 1;
  ClickLeft(MiddleX(0), kMiddleY);
  ASSERT_EQ(session.vesselCount, 3);
  // The copy takes over its source's finished state, while the vessel still playing moves from
  // slot 1 to slot 2 unchanged.
  EXPECT_EQ(Slot(1).gameOver, 1);
  EXPECT_EQ(Slot(2).gameOver, 0);
}

}  // namespace

}  // namespace tolv
