/*
 * Checks the timed arrival of targets by predicting it: Predict repeats the draws on a copy of the
 * random source, and the target that SpawnPass then creates must match. SpawnPass acts when
 * spawnWait is 0 and the game is not over, then sets a new wait from the score; AdvanceClock
 * counts that wait down. The number and order of the draws are tested too, since another order
 * would give different targets from the same source.
 */
#include <cmath>

#include "game/game_rules_passes.h"
#include "game/game_setup.h"
#include "game_fixture.h"

namespace tolv {

namespace {

constexpr float kPi = 3.14159265f;

using SpawnPassTest = GameTest;

// What the documented order of draws predicts for the next spawn.
struct Expected {
  int corners;
  int size;
  float heading;
  float x;
  float y;
};

// Takes the source by value, so looking ahead does not use up the vessel's own draws. The calls
// must stay in this order, x before y in both branches.
Expected Predict(Random random) {
  Expected e;
  e.corners = Next(&random, 3) + 4;
  e.size = Next(&random, 6) + 10;
  e.heading = static_cast<float>(Next(&random, 256)) * (2.0f * kPi) / 256.0f;
  const int s = e.size;
  // Picks the pair of edges, then one of the two. With size 10 the coordinate across the edge is
  // -10 or 202, and the one along it runs from 12 to 179.
  if (Next(&random, 2) != 0) {
    e.x = static_cast<float>(Next(&random, 2) * (2 * s + 192) - s);
    e.y = static_cast<float>(Next(&random, 188 - 2 * s) + s + 2);
  } else {
    e.x = static_cast<float>(Next(&random, 188 - 2 * s) + s + 2);
    e.y = static_cast<float>(Next(&random, 2) * (2 * s + 192) - s);
  }
  return e;
}

TEST_F(SpawnPassTest, TargetFollowsTheDrawsFromTheEdge) {
  vessel()->spawnWait = 0;
  // Several spawns from successive positions of the random source cover every side.
  for (int spawn = 0; spawn < 12; ++spawn) {
    const Expected e = Predict(vessel()->random);
    vessel()->spawnWait = 0;
    SpawnPass(vessel());
    int index = -1;
    for (int i = 0; i < kMaxRocks; ++i) {
      // The coordinates are whole numbers, so exact equality can find the target.
      if (rock(i).state == kStateInPlay && vessel()->tag[i].kind == KindTarget &&
          rock(i).x == e.x && rock(i).y == e.y) {
        index = i;
      }
    }
    ASSERT_GE(index, 0) << "spawn " << spawn;
    const Rock& t = rock(index);
    EXPECT_EQ(t.nRockVertex, e.corners);
    EXPECT_NEAR(t.angle, e.heading, 1e-6f);
    const float s = static_cast<float>(e.size);
    EXPECT_NEAR(t.boundRadius, s + 2.0f, 1e-4f);
    // Centred s units outside one edge: touching the field, clear of the corners.
    const bool leftOrRight = e.x == -s || e.x == 192.0f + s;
    const bool topOrBottom = e.y == -s || e.y == 192.0f + s;
    EXPECT_TRUE(leftOrRight != topOrBottom);
    const float along = leftOrRight ? e.y : e.x;
    EXPECT_GE(along, s + 2.0f);
    EXPECT_LE(along, 189.0f - s);
    // Size 12 gives a mass of 9 and an inertia of 9 * 144 / 2 = 648.
    EXPECT_FLOAT_EQ(t.mass, s * s / 16.0f);
    EXPECT_FLOAT_EQ(t.inertia, t.mass * s * s / 2.0f);
    EXPECT_EQ(t.category, 2u);
    EXPECT_EQ(t.ignoreMask, 4u);
    EXPECT_EQ(t.reportMask, 9u);
    EXPECT_FLOAT_EQ(t.fadeLength, 15.0f);
    EXPECT_EQ(t.friction, 1.0f);
    EXPECT_EQ(t.contactDamping, 0.5f);
    EXPECT_EQ(t.damping, 1.0f);
    EXPECT_EQ(t.fade, 0.0f);
    DiscardRock(&vessel()->tag[index]);  // room for the next one
  }
}

struct WaitCase {
  int32_t score;
  int32_t wait;
};

class SpawnWait : public GameTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SpawnWait, ShrinksWithTheScore) {
  vessel()->score = GetParam().score;
  vessel()->spawnWait = 0;
  SpawnPass(vessel());
  EXPECT_EQ(vessel()->spawnWait, GetParam().wait);
}

// 180 less 6 per point, but at least 60: score 19 gives 180 - 114 = 66, and from 20 on the wait
// stays at 60.
INSTANTIATE_TEST_SUITE_P(Scores, SpawnWait,
                         ::testing::Values(WaitCase{0, 180}, WaitCase{10, 120}, WaitCase{19, 66},
                                           WaitCase{20, 60}, WaitCase{25, 60}));

struct IdleCase {
  int32_t spawnWait;
  int32_t gameOver;
};

class NoSpawn : public GameTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(NoSpawn, DrawsNothing) {
  vessel()->spawnWait = GetParam().spawnWait;
  vessel()->gameOver = GetParam().gameOver;
  const int32_t pos = vessel()->random.pos;
  SpawnPass(vessel());
  // An idle pass must not advance the source, or later targets would depend on the length of the
  // wait.
  EXPECT_EQ(vessel()->random.pos, pos);
  EXPECT_EQ(rock(3).state, kStateFree);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoSpawn,
                         ::testing::Values(IdleCase{1, 0}, IdleCase{50, 0}, IdleCase{0, 1}));

TEST_F(SpawnPassTest, NoFreeSlotLeavesTheWaitAndUsesTheDraws) {
  // Tiny triangles stacked on one spot take up slots until CreateRock returns a negative index.
  const Vec2 speck[3] = {{0.0f, 0.0f}, {0.0f, -0.1f}, {-0.1f, 0.0f}};
  while (CreateRock(vessel(), {.mass = 1.0f,
                               .inertia = 1.0f,
                               .x = 96.0f,
                               .y = 96.0f,
                               .count = 3,
                               .points = speck,
                               .margin = 0.0f,
                               .placementMode = 0}) >= 0) {
  }
  vessel()->spawnWait = 0;
  const int32_t pos = vessel()->random.pos;
  SpawnPass(vessel());
  // Still 0, so the next pass tries again, with fresh draws.
  EXPECT_EQ(vessel()->spawnWait, 0);
  EXPECT_EQ(vessel()->random.pos, pos + 12);  // six draws of two bytes
}

TEST_F(SpawnPassTest, ClockRunsOnlyOnceStarted) {
  vessel()->spawnWait = 7;
  AdvanceClock(vessel());
  EXPECT_EQ(vessel()->frame, -1);
  EXPECT_EQ(vessel()->spawnWait, 7);
  vessel()->frame = 0;
  AdvanceClock(vessel());
  EXPECT_EQ(vessel()->frame, 1);
  EXPECT_EQ(vessel()->spawnWait, 6);
}

}  // namespace

}  // namespace tolv
