/*
 * Plays up to 3000 frames, stopping at game over, and requires the allocation count to stay
 * unchanged; the minimum frame and score keep a run that barely played from passing.
 */
#include <cstdint>
#include <memory>

#include "game/game_rules.h"
#include "game/game_setup.h"
#include "game_fixture.h"
#include "physics/physics_step.h"
#include "tests/support/allocation_counter.h"

namespace tolv {

namespace {

using NoAllocation = GameTest;

TEST_F(NoAllocation, DuringPlay) {
  vessel()->frame = 0;
  int played = 0;
  const int64_t before = AllocationCount();
  for (; played < 3000; ++played) {
    PlayFrame(vessel());
    if (vessel()->gameOver) break;
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(vessel()->frame, 100);  // the frames played made and removed rocks
  EXPECT_GT(vessel()->score, 0);
}

}  // namespace

}  // namespace tolv
