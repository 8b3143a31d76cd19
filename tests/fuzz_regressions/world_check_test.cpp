// The runner's world check against a real two-vessel game, then against the same game with
// one thing broken at a time: every check must fire, name the place and say what failed.
#include "session/world_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "shape/debug_log.h"
#include "session/frame.h"

namespace tolv {

namespace {

// The number handed to the check, unrelated to the frames simulated, so each expected message can
// start with "frame 7".
constexpr int32_t kFrame = 7;
constexpr int kPiece = 2;  // the player's piece in every opening position

// Each test gets its own two-vessel game and a check that was begun on it. Check asks about the
// world as it stands, and CheckAfter does so with a temporary change.
class WorldCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDebugSink(DiscardDebugText, nullptr);
    slots_ = new GameVessel[kMaxVessels];
    for (int i = 0; i < kMaxVessels; ++i) ConstructGameVessel(&slots_[i]);
    StartSession(&session_, &input_, slots_, 1234);
    InputLeftButtonDown(&input_, kButtonLeft, 512, 384);  // start, and split into two
    InputLeftButtonUp(&input_);
    // Lets the split play out, so that the tests start from a settled row of two.
    for (int f = 0; f < 200; ++f) SimulateFrame(&session_, &input_);
    ASSERT_EQ(session_.vesselCount, 2);
    // Comes last because the check keeps earlier state, such as the last score sum, and must take
    // it from the finished setup.
    BeginWorldCheck(&check_, &session_);
  }

  // Destroys the vessels in place before the array is released, which requires them to be intact.
  void TearDown() override {
    for (int i = kMaxVessels - 1; i >= 0; --i) DestroyGameVessel(&slots_[i]);
    delete[] slots_;
    SetDebugSink(nullptr, nullptr);
  }

  // Empty when the world passes, else the check's message.
  std::string Check() {
    // The buffer starts with text so that a check which fails without writing a message gives
    // "untouched", not the empty string that means a pass.
    char message[512] = "untouched";
    if (CheckWorld(&check_, &session_, kFrame, message, sizeof message)) return "";
    return message;
  }

  // The check's message after `change`; a broken vessel cannot be taken down safely, so the
  // intact bytes and state go back afterwards.
  template <class Change>
  std::string CheckAfter(Change change) {
    // Covers the two vessels in play, so a change may touch slots 0 and 1 only. The bytes go back
    // to the same addresses, which keeps the pointers between vessels, rocks and tags valid.
    // Buffers behind pointers are not saved: a change may swap such a pointer but must not free
    // what it points to.
    const size_t bytes = 2 * sizeof(GameVessel);
    std::vector<unsigned char> intact(bytes);
    std::memcpy(intact.data(), static_cast<void*>(slots_), bytes);
    const SessionState intactSession = session_;
    const InputState intactInput = input_;
    change();
    // The message is copied out before the world is put back. check_ itself is not restored, so a
    // later Check in the same test would start from what the change left in it.
    const std::string message = Check();
    std::memcpy(static_cast<void*>(slots_), intact.data(), bytes);
    session_ = intactSession;
    input_ = intactInput;
    return message;
  }

  GameVessel* slots_ = nullptr;
  SessionState session_{};
  InputState input_{};
  WorldCheck check_{};
};

TEST_F(WorldCheckTest, AHealthyGamePassesEveryFrameThroughSplitsAndRemovals) {
  int32_t largestRow = 0;
  for (int f = 0; f < 1500; ++f) {
    // One click every 40 frames makes 38 clicks, numbered 0 to 37. The first 20 are left clicks,
    // of which 14 take the row from 2 to 16 vessels; the other 18 are right clicks, of which 15
    // bring it down to 1. The spare clicks cover a full row and a single vessel.
    if (f % 40 == 0) {
      // Left clicks fill the row, then right clicks on the first panel empty it again.
      const bool left = (f / 40) % 40 < 20;
      if (left)
        InputLeftButtonDown(&input_, kButtonLeft, 6, 384);
      else
        InputRightButtonDown(&input_, kButtonRight, 6, 384);
    }
    SimulateFrame(&session_, &input_);
    // Checking after each frame names the first one that goes wrong and also covers the glides
    // between row sizes.
    ASSERT_EQ(Check(), "") << "at frame " << f;
    if (session_.vesselCount > largestRow) largestRow = session_.vesselCount;
  }
  EXPECT_EQ(largestRow, kMaxVessels);
  EXPECT_EQ(session_.vesselCount, 1);
}

// The bounds belong to the allowed range: -98 and 290 pass here, while -98.5 and 290.5 are refused
// in the corruption table.
TEST_F(WorldCheckTest, PositionsOnTheEscapeBoundStillPass) {
  Rock& piece = slots_[1].rock[kPiece];
  piece.x = -98.0f;
  piece.y = 290.0f;
  EXPECT_EQ(Check(), "");
}

// Compares the whole message once, so that the table below can match on parts. The vessel and rock
// are their slot numbers, counted from 0.
TEST_F(WorldCheckTest, AFailureNamesFrameVesselAndRock) {
  slots_[1].rock[kPiece].x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Check(), "frame 7 vessel 1 rock 2: x is nan");
}

// One way to break the world. apply is a plain function pointer, so its lambdas capture nothing
// and reach the fixture only through their two arguments; name becomes part of the test's name and
// must be unique.
struct Corruption {
  const char* name;
  void (*apply)(SessionState* session, WorldCheck* check);
  const char* expected;  // part of the message
};

// Using the second vessel shows that the check looks beyond the first and prints the right number.
GameVessel& V1(SessionState* session) {
  return session->vessels[1];
}
Rock& Piece(SessionState* session) {
  return V1(session).rock[kPiece];
}
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Each entry breaks one rule and leaves the others intact as far as it can, so that the intended
// check answers. An area block here is a vertex count followed by 0, for this piece 3, 0: writing
// 7 over the second entry removes the end mark, and writing 4 over the first contradicts the
// rock's count. Slot 127 is not in play, yet its tag link is still checked. A pair buffer shared
// by both vessels is reported at vessel 0, although the change was made in vessel 1.
const Corruption kCorruptions[] = {
    {"WorldCountAboveItsBlocks", [](SessionState* s, WorldCheck*) { V1(s).nVertexW += 1; },
     "vessel 1: vertexW count"},
    {"BodyCountBelowItsBlocks", [](SessionState* s, WorldCheck*) { V1(s).nVertex -= 1; },
     "outside the count"},
    {"AreaCountBeyondThePool", [](SessionState* s, WorldCheck*) { V1(s).nAreaVertex = 3000; },
     "areaVertex count 3000 outside 0..2048"},
    {"WorldBlockOfTwoRocks",
     [](SessionState* s, WorldCheck*) { Piece(s).vertexWStart = V1(s).rock[1].vertexWStart; },
     "rock 2: vertexW entry"},
    {"BodyBlockOverlapsAnother",
     [](SessionState* s, WorldCheck*) { Piece(s).vertexStart = V1(s).rock[0].vertexStart + 1; },
     "overlaps the block"},
    {"AreaBlockWithoutItsZero",
     [](SessionState* s, WorldCheck*) { V1(s).areaVertex[Piece(s).areaStart + 1] = 7; },
     "does not end with 0"},
    {"AreaBlockOfAnotherCount",
     [](SessionState* s, WorldCheck*) { V1(s).areaVertex[Piece(s).areaStart] = 4; },
     "ends at 4 vertices, the rock has 3"},
    {"EdgeNormalTurnedOutward",
     [](SessionState* s, WorldCheck*) {
       // Edges use the same start index as the body vertices. Turning both components keeps the
       // normal's length, so only its direction can be at fault.
       Edge& e = V1(s).edge[Piece(s).vertexStart];
       e.nx = -e.nx;
       e.ny = -e.ny;
     },
     "rock 2: edge 0"},
    {"OwnerInAnotherVessel", [](SessionState* s, WorldCheck*) { Piece(s).owner = &s->vessels[0]; },
     "rock 2: owner is not this vessel"},
    {"FreeSlotTagInAnotherVessel",
     [](SessionState* s, WorldCheck*) { V1(s).rock[127].tag = &s->vessels[0].tag[127]; },
     "rock 127: tag does not point to tag 127"},
    {"TagRockInAnotherVessel",
     [](SessionState* s, WorldCheck*) { V1(s).tag[kPiece].rock = &s->vessels[0].rock[kPiece]; },
     "rock 2: tag's rock is not rock 2"},
    {"IndexOfAnotherSlot", [](SessionState* s, WorldCheck*) { Piece(s).index = 3; },
     "index 3 in slot 2"},
    {"PlayerRockInAnotherVessel",
     [](SessionState* s, WorldCheck*) { V1(s).playerRock = &s->vessels[0].rock[kPiece]; },
     "playerRock is not rock 2"},
    {"PlayerOnAFreeSlot",
     [](SessionState* s, WorldCheck*) {
       // Index and pointer move together; with only one changed, the mismatch between them would
       // be a second fault.
       V1(s).playerIndex = 127;
       V1(s).playerRock = &V1(s).rock[127];
     },
     "the player's piece is not in play"},
    {"PositionNaN", [](SessionState* s, WorldCheck*) { Piece(s).y = kNaN; }, "y is nan"},
    {"AngleInfinite", [](SessionState* s, WorldCheck*) { Piece(s).angle = -kInf; }, "angle is -inf"},
    {"VelocityInfinite", [](SessionState* s, WorldCheck*) { Piece(s).vy = kInf; }, "vy is inf"},
    {"TurnNaN", [](SessionState* s, WorldCheck*) { Piece(s).vAngle = kNaN; }, "vAngle is nan"},
    {"ImpulseNaN", [](SessionState* s, WorldCheck*) { Piece(s).impulseX = kNaN; }, "impulseX is nan"},
    {"AngularImpulseNaN", [](SessionState* s, WorldCheck*) { Piece(s).angularImpulse = kNaN; },
     "angularImpulse is nan"},
    {"WorldVertexNaN",
     [](SessionState* s, WorldCheck*) { V1(s).vertexW[Piece(s).vertexWStart + 1].y = kNaN; },
     "world vertex 1"},
    {"EscapedRight", [](SessionState* s, WorldCheck*) { Piece(s).x = 290.5f; }, "position"},
    {"EscapedUp", [](SessionState* s, WorldCheck*) { Piece(s).y = -98.5f; }, "position"},
    {"PairCountAboveCapacity", [](SessionState* s, WorldCheck*) { V1(s).nPair = V1(s).nPairMax + 1; },
     "nPair 65 outside 0..64"},
    {"PairCountNegative", [](SessionState* s, WorldCheck*) { V1(s).nPair = -1; }, "nPair -1"},
    {"CapacityWithoutBuffer", [](SessionState* s, WorldCheck*) { V1(s).pair = nullptr; },
     "nPairMax 64 without a pair buffer"},
    {"PairBufferOfAnotherVessel",
     [](SessionState* s, WorldCheck*) { V1(s).pair = s->vessels[0].pair; },
     "vessel 0: pair buffer shared with vessel 1"},
    {"NoVessels", [](SessionState* s, WorldCheck*) { s->vesselCount = 0; },
     "vesselCount 0 outside 1..16"},
    {"TooManyVessels", [](SessionState* s, WorldCheck*) { s->vesselCount = 17; }, "vesselCount 17"},
    {"ScoreFellDuringPlay",
     [](SessionState* s, WorldCheck* c) {
       // Sets up a sum of 5 seen during play, so the fall to 3 cannot be taken for a new game.
       c->lastScoreSum = 5;
       c->titleShown = false;
       s->scoreSum = 3;
     },
     "scoreSum fell from 5 to 3"},
};

// Takes only the parameter interface as its second base, because TestWithParam would bring in
// ::testing::Test a second time.
class WorldCheckCorruptionTest : public WorldCheckTest,
                                 public ::testing::WithParamInterface<Corruption> {};

// The first check shows that the world was sound, so a message afterwards comes from the change
// alone. rfind with position 0 matches only at the start, which makes it a test for the prefix.
TEST_P(WorldCheckCorruptionTest, Fires) {
  ASSERT_EQ(Check(), "") << "the fixture itself must pass";
  const std::string message = CheckAfter([this] { GetParam().apply(&session_, &check_); });
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
  EXPECT_EQ(message.rfind("frame 7", 0), 0u) << message;
}

INSTANTIATE_TEST_SUITE_P(EachInvariant, WorldCheckCorruptionTest, ::testing::ValuesIn(kCorruptions),
                         [](const ::testing::TestParamInfo<Corruption>& info) {
                           return std::string(info.param.name);
                         });

// A heading that is not a number or infinite is played through a frame: the world's sine
// and cosine of it are NaN, as the C library's are, the steering neither hangs nor hides it,
// and the check still names the piece.
class WorldCheckHeadingTest : public WorldCheckTest, public ::testing::WithParamInterface<float> {};

TEST_P(WorldCheckHeadingTest, NonFiniteHeadingPlayedThroughAFrameIsReported) {
  ASSERT_EQ(Check(), "") << "the fixture itself must pass";
  // The frame runs inside the change, so its effects on the vessels, session and input are undone
  // with the bad heading, and TearDown finds sound vessels.
  const std::string message = CheckAfter([this] {
    Piece(&session_).angle = GetParam();
    SimulateFrame(&session_, &input_);
  });
  EXPECT_EQ(message.rfind("frame 7 vessel 1 rock 2: ", 0), 0u) << message;
  // A frame can carry the bad value into other fields and turn an infinity into a NaN, so any
  // field and any of the three forms will do. The prefix above still ties the report to this
  // piece.
  EXPECT_TRUE(message.find(" is nan") != std::string::npos ||
              message.find(" is inf") != std::string::npos ||
              message.find(" is -inf") != std::string::npos)
      << message;
}

INSTANTIATE_TEST_SUITE_P(NaNAndInfinities, WorldCheckHeadingTest, ::testing::Values(kNaN, kInf, -kInf),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // NaN must be asked for first: it is not greater than 0, so it would
                           // otherwise get the name MinusInfinity and clash with the real one.
                           return std::isnan(info.param) ? std::string("NaN")
                                  : info.param > 0      ? std::string("Infinity")
                                                        : std::string("MinusInfinity");
                         });

// One change of the score sum between two checks; titleShown is what the check remembers from
// before the change.
struct ScoreStep {
  const char* name;
  bool titleShown;
  int32_t before;
  int32_t after;
  bool passes;
};

// The sum may rise or stay at any time. It may fall only to 0 and only after the title: 12 to 0
// passes with the title shown and fails without it, and 12 to 5 fails even then.
const ScoreStep kScoreSteps[] = {
    {"RisesDuringPlay", false, 4, 6, true},           {"StaysDuringPlay", false, 4, 4, true},
    {"NewGameSetsZero", true, 12, 0, true},           {"ZeroWithoutANewGame", false, 12, 0, false},
    {"NewGameToAnythingButZero", true, 12, 5, false},
};

class ScoreSumTest : public WorldCheckTest, public ::testing::WithParamInterface<ScoreStep> {};

TEST_P(ScoreSumTest, FallsOnlyToZeroWhenANewGameStarts) {
  // The remembered values are written directly, so each step is tested without playing a game to
  // reach it.
  check_.titleShown = GetParam().titleShown;
  check_.lastScoreSum = GetParam().before;
  session_.scoreSum = GetParam().after;
  EXPECT_EQ(Check().empty(), GetParam().passes) << Check();
}

INSTANTIATE_TEST_SUITE_P(Steps, ScoreSumTest, ::testing::ValuesIn(kScoreSteps),
                         [](const ::testing::TestParamInfo<ScoreStep>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(WorldCheckTest, RestartThenNewGameIsNoFall) {
  // Clear the row down to one vessel, end its game, restart it and start anew: the sum
  // goes back to 0 with the first left click, which the check accepts.
  InputRightButtonDown(&input_, kButtonRight, 6, 384);
  for (int f = 0; f < 20; ++f) SimulateFrame(&session_, &input_);
  ASSERT_EQ(session_.vesselCount, 1);
  // The end of the game and a sum of 9 are set by hand instead of being played.
  session_.gameOverLatch = true;
  session_.scoreSum = 9;
  // Begins again so that the check starts from the altered state, not from the one SetUp left.
  BeginWorldCheck(&check_, &session_);
  InputRightButtonDown(&input_, kButtonRight, 512, 384);  // restart: title again
  SimulateFrame(&session_, &input_);
  // This check has to come between the restart and the new game: it lets the check see the title,
  // without which the fall from 9 to 0 would count as a fall during play.
  ASSERT_EQ(Check(), "");
  // A negative frame confirms that the title is back, so the next left click starts a game instead
  // of splitting a vessel.
  ASSERT_LT(slots_[0].frame, 0);
  InputLeftButtonDown(&input_, kButtonLeft, 512, 384);  // the new game
  SimulateFrame(&session_, &input_);
  EXPECT_EQ(session_.scoreSum, 0);
  EXPECT_EQ(Check(), "");
}

}  // namespace

}  // namespace tolv
