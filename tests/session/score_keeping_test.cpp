/*
 * Calls KeepScore once per table row and checks the running sum and the latch it leaves. In these
 * rows a gain reaches the sum only while the latch is clear and the vessel's own game is not over.
 */
#include "session/score_keeping.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace tolv {

namespace {

struct ScoreCase {
  const char* name;
  bool latchBefore;
  int32_t gameOverAfter;
  int32_t scoreBefore;
  int32_t scoreAfter;
  int32_t sumAfter;  // the sum starts at 10
  bool latchAfter;
};

// From a sum of 10, a rise from 3 to 5 gives 12. With gameOver set, a rise from 3 to 4 is dropped
// and the same call sets the latch.
const ScoreCase kCases[] = {
    {"a gain adds to the sum", false, 0, 3, 5, 12, false},
    {"no gain changes nothing", false, 0, 3, 3, 10, false},
    {"the vessel whose game just ended adds nothing", false, 1, 3, 4, 10, true},
    {"after any game over no vessel adds", true, 0, 3, 6, 10, true},
    {"a finished vessel keeps the latch set", true, 1, 3, 3, 10, true},
};

class ScoreKeeping : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreKeeping, FollowsTheGameOverLatch) {
  const ScoreCase& c = GetParam();
  SessionState session{};
  session.scoreSum = 10;
  session.gameOverLatch = c.latchBefore;
  // One object serves all rows, so both fields are written again before each call.
  static GameVessel vessel;  // large; only the game fields are read
  vessel.gameOver = c.gameOverAfter;
  vessel.score = c.scoreAfter;
  KeepScore(&session, &vessel, c.scoreBefore);
  EXPECT_EQ(session.scoreSum, c.sumAfter);
  EXPECT_EQ(session.gameOverLatch, c.latchAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreKeeping, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) {
                           return CaseName(info.param.name);
                         });

}  // namespace

}  // namespace tolv
