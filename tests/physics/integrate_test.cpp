/*
 * Runs IntegrateRock on a hand-built rock and checks the velocity, position and angle it leaves
 * behind. The parameterized cases cover linear motion: impulse, damping, limits and axis locks.
 * The single tests after them cover gravity and turning, and end with a rock of enormous mass.
 * Each rock is a local value filled by MovingRock, so the TestWorld serves only as the source of
 * the base, whose gravity one test sets.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "physics/integrate.h"
#include "test_world.h"

namespace tolv {

namespace {

struct Motion {
  const char* name;
  uint32_t flags;
  float vx, vy;
  float impulseX, impulseY;
  float damping;
  float expectVx, expectVy;
};

// Unit mass and inertia make an impulse equal to the velocity change it asks for, so the tables
// can be read directly. Value-initialization leaves angle, vAngle and angularImpulse at zero until
// a test sets them.
Rock MovingRock(const Motion& m) {
  Rock rock{};
  rock.state = kStateInPlay;
  rock.flags = m.flags;
  rock.mass = 1.0f;
  rock.inertia = 1.0f;
  rock.x = 10.0f;
  rock.y = 20.0f;
  rock.vx = m.vx;
  rock.vy = m.vy;
  rock.impulseX = m.impulseX;
  rock.impulseY = m.impulseY;
  rock.damping = m.damping;
  rock.gravityScale = 1.0f;
  return rock;
}

class IntegrateMotion : public ::testing::TestWithParam<Motion> {};

TEST_P(IntegrateMotion, VelocityAndPosition) {
  const Motion& m = GetParam();
  TestWorld world;
  Rock rock = MovingRock(m);
  IntegrateRock(world.base(), &rock);
  EXPECT_FLOAT_EQ(rock.vx, m.expectVx);
  EXPECT_FLOAT_EQ(rock.vy, m.expectVy);
  // The damped, clamped velocity is the one that moves the rock.
  EXPECT_FLOAT_EQ(rock.x, 10.0f + m.expectVx);
  EXPECT_FLOAT_EQ(rock.y, 20.0f + m.expectVy);
}

// SpeedClampKeepsDirection has speed 20, so both components are scaled by 9.9 / 20 = 0.495, giving
// -5.94 and 7.92. LockYSlides gives (1 + 2) * 0.5 = 1.5: the change of 2 is not cut to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegrateMotion,
    ::testing::Values(
        Motion{"DampedVelocityMoves", 0, 1.0f, 0.0f, 0.0f, 0.0f, 0.999f, 0.999f, 0.0f},
        // A change of length 3 along (0.6, 0.8) is cut to 0.5 before damping.
        Motion{"VelocityChangeLimited", 0, 0.0f, 0.0f, 1.8f, 2.4f, 1.0f, 0.3f, 0.4f},
        Motion{"SmallChangeKept", 0, 0.0f, 0.0f, 0.3f, -0.4f, 1.0f, 0.3f, -0.4f},
        // The speed clamp comes after damping: 20 * 0.999 is brought to 9.9 exactly.
        Motion{"SpeedClampedAfterDamping", 0, 20.0f, 0.0f, 0.0f, 0.0f, 0.999f, 9.9f, 0.0f},
        Motion{"SpeedClampKeepsDirection", 0, -12.0f, 16.0f, 0.0f, 0.0f, 1.0f, -5.94f, 7.92f},
        // One locked axis: no velocity change limit, only the speed clamp.
        Motion{"LockXFreeFall", kLockX, 3.0f, 1.0f, 0.0f, 2.0f, 1.0f, 0.0f, 3.0f},
        Motion{"LockXSpeedClamp", kLockX, 0.0f, -9.0f, 0.0f, -5.0f, 1.0f, 0.0f, -9.9f},
        Motion{"LockYSlides", kLockY, 1.0f, 4.0f, 2.0f, 7.0f, 0.5f, 1.5f, 0.0f},
        Motion{"LockYSpeedClamp", kLockY, 9.0f, 0.0f, 5.0f, 0.0f, 1.0f, 9.9f, 0.0f},
        Motion{"LockedBothStays", kLockX | kLockY, 3.0f, 4.0f, 5.0f, 5.0f, 1.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IntegrateRock, GravityScaledPerRock) {
  TestWorld world;
  world.base()->gravity = Vec2{0.0f, 0.0025f};
  Motion m{"", 0, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
  Rock rock = MovingRock(m);
  rock.gravityScale = 2.0f;
  IntegrateRock(world.base(), &rock);
  EXPECT_FLOAT_EQ(rock.vy, 0.005f);
}

// Half a degree is 0.5 * pi / 180 = 0.008726646 radians.
TEST(IntegrateRock, TurnChangeLimitedToHalfDegree) {
  TestWorld world;
  Rock rock = MovingRock(Motion{"", 0, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f});
  rock.angularImpulse = 1000.0f;
  IntegrateRock(world.base(), &rock);
  EXPECT_FLOAT_EQ(rock.vAngle, 0.008726646f);
  EXPECT_FLOAT_EQ(rock.angle, 0.008726646f);
  rock.angularImpulse = -1000.0f;
  // Without this reset the opposite change would merely cancel the first and leave about zero.
  rock.vAngle = 0.0f;
  IntegrateRock(world.base(), &rock);
  EXPECT_FLOAT_EQ(rock.vAngle, -0.008726646f);
}

// The speed 0.1 is far above the half-degree limit, which applies to the change in one call.
TEST(IntegrateRock, TurningSpeedItselfUnlimited) {
  TestWorld world;
  Rock rock = MovingRock(Motion{"", 0, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f});
  rock.vAngle = 0.1f;
  for (int i = 0; i < 3; ++i) IntegrateRock(world.base(), &rock);
  EXPECT_FLOAT_EQ(rock.vAngle, 0.1f);
  EXPECT_NEAR(rock.angle, 0.3f, 1e-6f);
}

TEST(IntegrateRock, AngularDamping) {
  TestWorld world;
  Rock rock = MovingRock(Motion{"", 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f});
  rock.vAngle = 0.2f;
  rock.angularImpulse = 0.002f;  // inertia 1: below the limit
  IntegrateRock(world.base(), &rock);
  // Damping follows the impulse: (0.2 + 0.002) * 0.5 = 0.101; the other order would give 0.102.
  EXPECT_FLOAT_EQ(rock.vAngle, 0.101f);
}

// The lock discards the spin the rock already had as well as the new impulse.
TEST(IntegrateRock, LockRotationStopsTurning) {
  TestWorld world;
  Rock rock = MovingRock(Motion{"", kLockRotation, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f});
  rock.vAngle = 0.3f;
  rock.angle = 1.0f;
  rock.angularImpulse = 5.0f;
  IntegrateRock(world.base(), &rock);
  EXPECT_EQ(rock.vAngle, 0.0f);
  EXPECT_EQ(rock.angle, 1.0f);
}

// No lock flag is set, so only the mass resists: 1000 / FLT_MAX is about 3e-36, tiny but not zero,
// hence a bound instead of equality.
TEST(IntegrateRock, ImmovableMassBarelyMoves) {
  TestWorld world;
  Rock rock = MovingRock(Motion{"", 0, 0.0f, 0.0f, 1000.0f, 0.0f, 1.0f, 0.0f, 0.0f});
  rock.mass = FLT_MAX;
  rock.inertia = FLT_MAX;
  rock.angularImpulse = 1000.0f;
  IntegrateRock(world.base(), &rock);
  EXPECT_LT(std::fabs(rock.vx), 1e-30f);
  EXPECT_LT(std::fabs(rock.vAngle), 1e-30f);
}

}  // namespace

}  // namespace tolv
