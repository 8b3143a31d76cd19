#include "physics/contact.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "test_world.h"

namespace tolv {

namespace {

// Rock a's point lies inside rock b behind b's top edge, whose inward normal is +y.
class Contact : public ::testing::Test {
 protected:
  Contact()
      : b_(world_.Add(50.0f, 60.0f, {{10, 10}, {10, -10}, {-10, -10}, {-10, 10}})),
        a_(world_.AddSquare(50.0f, 45.0f, 5.0f)) {
    for (Rock* r : {&a_, &b_}) {
      r->friction = 0.0f;
      r->contactDamping = 0.7f;
    }
  }
  // b's edge from (10,-10) to (-10,-10) in body space: the top edge, normal (0, 1).
  int TopEdge() const { return b_.vertexStart + 1; }
  Pair* OnlyPair() { return world_.base()->nPair == 1 ? &world_.base()->pair[0] : nullptr; }

  TestWorld world_;
  Rock& b_;
  Rock& a_;
};

struct DepthCase {
  float depth;
  uint32_t bFlags;
  float factor;
};

class DepthFactor : public Contact, public ::testing::WithParamInterface<DepthCase> {};

// At rest the total impulse is the depth factor along the normal.
TEST_P(DepthFactor, PushAlongNormal) {
  const DepthCase& c = GetParam();
  b_.flags = c.bFlags;
  ResolveContact(&b_, &a_, 50.0f, 50.0f + c.depth, TopEdge(), c.depth, kNoVertex);
  EXPECT_FLOAT_EQ(b_.impulseY, c.factor);
  EXPECT_FLOAT_EQ(a_.impulseY, -c.factor);
  EXPECT_EQ(b_.impulseX, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Curves, DepthFactor,
                         ::testing::Values(DepthCase{0.5f, 0, 0.25f},
                                           DepthCase{0.5f, kStatic, 0.25f},
                                           DepthCase{1.0f, 0, 1.0f}, DepthCase{2.0f, 0, 1.01f},
                                           DepthCase{2.0f, kStatic, 1.448f},
                                           DepthCase{1.2f, 0, 1.002f},
                                           DepthCase{1.2f, kStatic, 1.44f},
                                           // Only all three locks make the later knee.
                                           DepthCase{2.0f, kLockX | kLockY, 1.01f}));

TEST_F(Contact, ShotIntoWallFigures) {
  b_.flags = kStatic;
  b_.mass = FLT_MAX;
  b_.friction = 0.7f;
  a_.mass = 2.25f;
  a_.vy = 1.0f;  // approaching along the wall's inward normal
  a_.vx = 0.3f;  // sliding, but the shot has no friction
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, kNoVertex);
  EXPECT_FLOAT_EQ(a_.impulseY, -0.7736875f);
  EXPECT_NEAR(a_.impulseX, 0.0f, 1e-7f);
  EXPECT_NEAR(a_.impulseY / a_.mass, -0.34386f, 1e-5f);
}

TEST_F(Contact, SeparationDampedLessThanApproach) {
  a_.mass = 1.0f;
  b_.mass = 1.0f;
  a_.vy = -1.0f;  // moving out of b
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, kNoVertex);
  // vn' = -1 * 0.49 * 0.9, m = 0.5: J = -0.2205, P = 0.25 * (1 - 0.2205)
  EXPECT_FLOAT_EQ(b_.impulseY, 0.194875f);
}

TEST_F(Contact, FastSeparationDrawsRocksTogether) {
  a_.mass = 4.0f;
  b_.mass = 4.0f;
  a_.vy = -2.0f;
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, kNoVertex);
  // m * vn' = 2 * -0.882 is below -1: the velocity part outweighs the push.
  EXPECT_LT(b_.impulseY, 0.0f);
}

struct FrictionCase {
  float frictionA;
  float frictionB;
  float tangentImpulse;  // along x for a point sliding in -x relative to b
};

class Friction : public Contact, public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(Friction, TangentialPart) {
  const FrictionCase& c = GetParam();
  a_.friction = c.frictionA;
  b_.friction = c.frictionB;
  a_.mass = 2.0f;
  b_.mass = 2.0f;
  a_.vx = -1.0f;
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, kNoVertex);
  // t = (n.y, -n.x) = (1, 0); vt = -1; tangential impulse = e * vt * m * k.
  EXPECT_NEAR(b_.impulseX, c.tangentImpulse, 1e-7f);
  EXPECT_FLOAT_EQ(a_.impulseX, -b_.impulseX);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Friction,
                         ::testing::Values(FrictionCase{0.7f, 0.7f, 0.49f * -1.0f * 1.0f * 0.25f},
                                           FrictionCase{0.0f, 0.7f, 0.0f},
                                           FrictionCase{1.0f, 0.0f, 0.0f},
                                           FrictionCase{1.0f, 1.0f, -0.25f}));

TEST_F(Contact, EqualAndOppositeAtTheContactPoint) {
  a_.friction = b_.friction = 0.7f;
  a_.x = 46.0f;  // the two rocks' levers differ in x and in y
  a_.vx = 0.2f;
  a_.vy = 0.6f;
  a_.vAngle = 0.05f;
  b_.vAngle = -0.02f;
  const float px = 47.0f;
  const float py = 50.8f;
  ResolveContact(&b_, &a_, px, py, TopEdge(), 0.8f, kNoVertex);
  const float jx = b_.impulseX;
  const float jy = b_.impulseY;
  EXPECT_NE(jx, 0.0f);
  EXPECT_FLOAT_EQ(a_.impulseX, -jx);
  EXPECT_FLOAT_EQ(a_.impulseY, -jy);
  // Each rock turns about its own position.
  EXPECT_FLOAT_EQ(b_.angularImpulse, (px - b_.x) * jy - (py - b_.y) * jx);
  EXPECT_FLOAT_EQ(a_.angularImpulse, -((px - a_.x) * jy - (py - a_.y) * jx));
}

TEST_F(Contact, NormalTurnsWithTheCrossedRock) {
  b_.angle = 1.5707964f;
  b_.cosAngle = 0.0f;
  b_.sinAngle = 1.0f;
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, kNoVertex);
  // Body normal (0, 1) turned a quarter: (-1, 0).
  EXPECT_FLOAT_EQ(b_.impulseX, -0.25f);
  EXPECT_NEAR(b_.impulseY, 0.0f, 1e-7f);
}

TEST_F(Contact, ReportedContactIsRecordedWithItsVelocities) {
  b_.category = 2;
  a_.reportMask = 2;
  a_.vx = 0.5f;
  a_.vy = 1.5f;
  a_.vAngle = 0.1f;
  b_.vAngle = 0.02f;
  const int32_t id = a_.vertexWStart + 1;
  ResolveContact(&b_, &a_, 52.0f, 50.5f, TopEdge(), 0.5f, id);
  const Pair* p = OnlyPair();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->vertexId, id);
  // Point velocities, levers (2, 5.5) from a and (2, -9.5) from b:
  // x: (0.5 - 5.5 * 0.1) - (9.5 * 0.02), y: (1.5 + 2 * 0.1) - (2 * 0.02).
  EXPECT_FLOAT_EQ(p->vNormal, 1.66f);
  EXPECT_FLOAT_EQ(p->vTangent, -0.24f);
  EXPECT_FLOAT_EQ(p->depth, 0.5f);
  EXPECT_NE(b_.impulseY, 0.0f);
}

TEST_F(Contact, IgnoredButReportedRecordsWithoutImpulse) {
  b_.category = 2;
  a_.reportMask = 2;
  a_.ignoreMask = 2;
  a_.vy = 1.0f;
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, a_.vertexWStart);
  const Pair* p = OnlyPair();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->vNormal, 1.0f);
  for (const Rock* r : {&a_, &b_}) {
    EXPECT_EQ(r->impulseX, 0.0f);
    EXPECT_EQ(r->impulseY, 0.0f);
    EXPECT_EQ(r->angularImpulse, 0.0f);
  }
}

TEST_F(Contact, UnreportedOrAnonymousPointsPushWithoutRecord) {
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, a_.vertexWStart);
  b_.category = 2;
  a_.reportMask = 2;
  ResolveContact(&b_, &a_, 50.0f, 50.5f, TopEdge(), 0.5f, kNoVertex);
  EXPECT_EQ(world_.base()->nPair, 0);
  EXPECT_FLOAT_EQ(b_.impulseY, 0.5f);
}

}  // namespace

}  // namespace tolv
