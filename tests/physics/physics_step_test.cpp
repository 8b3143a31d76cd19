/*
 * Runs StepPhysics on small worlds without gravity, so motion comes only from the velocities a
 * test sets and from contacts between rocks.
 */
#include "physics/physics_step.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_world.h"

namespace tolv {

namespace {

TEST(StepPhysics, MovesRocksAndRefreshesTheirOutlines) {
  TestWorld world;
  Rock& rock = world.AddSquare(50.0f, 50.0f, 4.0f);
  rock.vx = 1.0f;
  // A damping of 1 keeps the whole velocity, so x goes from 50 to exactly 51.
  rock.damping = 1.0f;
  rock.vAngle = 0.5f;
  StepPhysics(world.base(), 0);
  EXPECT_FLOAT_EQ(rock.x, 51.0f);
  EXPECT_FLOAT_EQ(rock.angle, 0.5f);
  // Body vertex (4, 4) turned by 0.5 and moved to the new position; the box follows.
  const float c = std::cos(0.5f);
  const float sn = std::sin(0.5f);
  const Vec2 v = world.base()->vertexW[rock.vertexWStart];
  EXPECT_NEAR(v.x, 51.0f + 4.0f * c - 4.0f * sn, 1e-5f);
  EXPECT_NEAR(v.y, 50.0f + 4.0f * sn + 4.0f * c, 1e-5f);
  // The turned first vertex is the lowest on the screen, about 5.43 below the centre; the default
  // margin of 2 puts maxY near 57.43.
  EXPECT_NEAR(rock.maxY, v.y + 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(rock.cosAngle, c);
}

TEST(StepPhysics, OverlappingRocksAreDrivenApart) {
  TestWorld world;
  Rock& a = world.AddSquare(50.0f, 50.0f, 5.0f);
  Rock& b = world.AddSquare(58.0f, 51.0f, 5.0f);
  const float gap = b.x - a.x;
  // The squares overlap by 2 in x but 9 in y, so they separate along x.
  StepPhysics(world.base(), 0);
  StepPhysics(world.base(), 1);
  EXPECT_GT(b.x - a.x, gap);
  EXPECT_LT(a.vx, 0.0f);
  EXPECT_GT(b.vx, 0.0f);
}

TEST(StepPhysics, RocksNotInPlayStandStill) {
  TestWorld world;
  Rock& rock = world.AddSquare(50.0f, 50.0f, 4.0f);
  rock.vx = 1.0f;
  rock.state = 1;
  StepPhysics(world.base(), 0);
  EXPECT_EQ(rock.x, 50.0f);
}

}  // namespace

}  // namespace tolv
