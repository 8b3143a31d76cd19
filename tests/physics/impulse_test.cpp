#include "physics/impulse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "test_world.h"

namespace tolv {

namespace {

TEST(ApplyImpulse, AddsForceAndLeverTorque) {
  Rock rock{};
  rock.x = 1.0f;
  rock.y = 2.0f;
  rock.impulseX = 0.5f;
  ApplyImpulse(&rock, 4.0f, 6.0f, 0.25f, -1.0f);
  EXPECT_FLOAT_EQ(rock.impulseX, 0.75f);
  EXPECT_FLOAT_EQ(rock.impulseY, -1.0f);
  // (px - x) * jy - (py - y) * jx = 3 * -1 - 4 * 0.25
  EXPECT_FLOAT_EQ(rock.angularImpulse, -4.0f);
}

struct PushSums {
  float x = 0.0f;
  float y = 0.0f;
  float angular = 0.0f;
};

// What a push made of exactly these samples adds, each sample pushing along its offset
// from the centre with the documented falloff.
PushSums ExpectedPush(const Rock& rock, const std::vector<Vec2>& samples, Vec2 centre,
                      float strength, float falloff) {
  Rock scratch = rock;
  scratch.impulseX = scratch.impulseY = scratch.angularImpulse = 0.0f;
  for (const Vec2& s : samples) {
    const float dx = s.x - centre.x;
    const float dy = s.y - centre.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float k = d < falloff ? strength / d / falloff : strength / (d * d);
    ApplyImpulse(&scratch, s.x, s.y, dx * k, dy * k);
  }
  return PushSums{scratch.impulseX, scratch.impulseY, scratch.angularImpulse};
}

void ExpectPush(const Rock& rock, const PushSums& expected) {
  EXPECT_NEAR(rock.impulseX, expected.x, 1e-5f);
  EXPECT_NEAR(rock.impulseY, expected.y, 1e-5f);
  EXPECT_NEAR(rock.angularImpulse, expected.angular, 1e-4f);
}

TEST(RadialPush, SquareOfSideEightSamplesVerticesAndMidpoints) {
  TestWorld world;
  Rock& square = world.AddSquare(50.0f, 50.0f, 4.0f);
  // Outline order: (54,54) (54,46) (46,46) (46,54); sampling starts at the last vertex and
  // ends there again.
  const std::vector<Vec2> samples = {{46, 54}, {50, 54}, {54, 54}, {54, 50}, {54, 46},
                                     {50, 46}, {46, 46}, {46, 50}, {46, 54}};
  const Vec2 centre{41.0f, 57.0f};
  // The falloff radius 6 holds the nearest sample only.
  RadialPush(&square, centre.x, centre.y, 0.3f, 6.0f, FLT_MAX);
  ExpectPush(square, ExpectedPush(square, samples, centre, 0.3f, 6.0f));
}

TEST(RadialPush, RemainderCarriesFromEdgeToEdge) {
  TestWorld world;
  // A 6 x 2 rectangle: edges 6, 2, 6, 2 long, so samples fall at 0 and 4 on the first
  // long edge, at the end of the short one, at 4 on the second long edge and at the end.
  Rock& box = world.Add(20.0f, 30.0f, {{3, 1}, {3, -1}, {-3, -1}, {-3, 1}});
  const std::vector<Vec2> samples = {{17, 31}, {21, 31}, {23, 29}, {19, 29}, {17, 31}};
  const Vec2 centre{20.0f, 40.0f};
  RadialPush(&box, centre.x, centre.y, -0.5f, 1.0f, FLT_MAX);
  ExpectPush(box, ExpectedPush(box, samples, centre, -0.5f, 1.0f));
}

TEST(RadialPush, NegativeStrengthPullsTowardCentre) {
  TestWorld world;
  Rock& square = world.AddSquare(50.0f, 50.0f, 4.0f);
  RadialPush(&square, 100.0f, 50.0f, -0.008f, 1.0f, FLT_MAX);
  EXPECT_GT(square.impulseX, 0.0f);
  // Only the doubled first sample breaks the symmetry about the centre's axis.
  EXPECT_LT(std::fabs(square.impulseY), 0.01f * square.impulseX);
}

TEST(RadialPush, OutOfRangeDoesNothing) {
  TestWorld world;
  Rock& square = world.AddSquare(50.0f, 50.0f, 4.0f);
  // Range plus bound radius falls short of the centre.
  RadialPush(&square, 80.0f, 50.0f, 1.0f, 1.0f, 20.0f);
  EXPECT_EQ(square.impulseX, 0.0f);
  EXPECT_EQ(square.impulseY, 0.0f);
  EXPECT_EQ(square.angularImpulse, 0.0f);
}

TEST(RadialPush, OnlySamplesWithinRangePush) {
  TestWorld world;
  Rock& square = world.AddSquare(50.0f, 50.0f, 4.0f);
  const Vec2 centre{60.0f, 50.0f};
  // Range 7.3 reaches the right-hand side's three samples (7.2, 6 and 7.2 away) only.
  RadialPush(&square, centre.x, centre.y, 1.0f, 1.0f, 7.3f);
  ExpectPush(square, ExpectedPush(square, {{54, 54}, {54, 50}, {54, 46}}, centre, 1.0f, 1.0f));
}

TEST(RadialPush, SampleOnTheCentreAddsNothing) {
  TestWorld world;
  Rock& square = world.AddSquare(50.0f, 50.0f, 4.0f);
  // The centre is the last vertex, sampled first and last.
  const Vec2 centre{46.0f, 54.0f};
  RadialPush(&square, centre.x, centre.y, 1.0f, 1.0f, FLT_MAX);
  EXPECT_TRUE(std::isfinite(square.impulseX));
  EXPECT_TRUE(std::isfinite(square.impulseY));
  EXPECT_TRUE(std::isfinite(square.angularImpulse));
  const std::vector<Vec2> others = {{50, 54}, {54, 54}, {54, 50}, {54, 46},
                                    {50, 46}, {46, 46}, {46, 50}};
  ExpectPush(square, ExpectedPush(square, others, centre, 1.0f, 1.0f));
}

TEST(RadialPush, CollapsedEdgeAddsNothing) {
  TestWorld world;
  Rock& square = world.AddSquare(50.0f, 50.0f, 4.0f);
  Rock reference = square;
  const Vec2 centre{30.0f, 45.0f};
  RadialPush(&reference, centre.x, centre.y, 1.0f, 1.0f, FLT_MAX);
  // The same square with its last vertex doubled at the start of the outline: the edge
  // between the two copies has length 0 and comes first, where nothing has been carried
  // yet; it must neither sample nor disturb the distance carried along the outline.
  RockBase* base = world.base();
  const int start = base->nVertexW;
  const Vec2* world4 = base->vertexW + square.vertexWStart;
  const Vec2 doubled[5] = {world4[3], world4[0], world4[1], world4[2], world4[3]};
  const float prevLengths[5] = {0.0f, 8.0f, 8.0f, 8.0f, 8.0f};
  const int edgeStart = base->nVertex;
  for (int i = 0; i < 5; ++i) {
    base->vertexW[start + i] = doubled[i];
    base->edge[edgeStart + i] = Edge{0.0f, 0.0f, 0.0f, 0.0f, prevLengths[i]};
  }
  const int areaStart = base->nAreaVertex;
  base->areaVertex[areaStart] = 5;
  base->areaVertex[areaStart + 1] = 0;
  Rock five = square;
  five.nRockVertex = 5;
  five.vertexWStart = static_cast<int16_t>(start);
  five.vertexStart = static_cast<int16_t>(edgeStart);
  five.areaStart = static_cast<int16_t>(areaStart);
  RadialPush(&five, centre.x, centre.y, 1.0f, 1.0f, FLT_MAX);
  EXPECT_TRUE(std::isfinite(five.impulseX) && std::isfinite(five.impulseY) &&
              std::isfinite(five.angularImpulse));
  EXPECT_NEAR(five.impulseX, reference.impulseX, 1e-6f);
  EXPECT_NEAR(five.impulseY, reference.impulseY, 1e-6f);
  EXPECT_NEAR(five.angularImpulse, reference.angularImpulse, 1e-5f);
}

TEST(RadialPushNow, DiscardsEarlierSumsAndChangesVelocity) {
  TestWorld world;
  Rock& square = world.AddSquare(50.0f, 50.0f, 4.0f, 0, 2.0f);
  square.inertia = 4.0f;
  Rock clean = square;
  RadialPush(&clean, 70.0f, 60.0f, -0.008f, 1.0f, FLT_MAX);

  square.impulseX = 100.0f;
  square.impulseY = -100.0f;
  square.angularImpulse = 7.0f;
  square.vx = 0.25f;
  RadialPushNow(&square, 70.0f, 60.0f, -0.008f, 1.0f, FLT_MAX);
  EXPECT_FLOAT_EQ(square.impulseX, clean.impulseX);
  EXPECT_FLOAT_EQ(square.impulseY, clean.impulseY);
  EXPECT_FLOAT_EQ(square.vx, 0.25f + clean.impulseX / 2.0f);
  EXPECT_FLOAT_EQ(square.vy, clean.impulseY / 2.0f);
  EXPECT_FLOAT_EQ(square.vAngle, clean.angularImpulse / 4.0f);
  EXPECT_EQ(square.x, 50.0f);  // velocity only; the pose waits for the next substep
}

}  // namespace

}  // namespace tolv
