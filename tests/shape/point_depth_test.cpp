#include "shape/point_depth.h"

#include <cfloat>

#include "shape_fixture.h"

namespace tolv {

namespace {

using PointDepthTest = ShapeTest;

// The 2 x 2 square at (10, 10): edges 0 left, 1 bottom, 2 right, 3 top (y down).
struct PointCase {
  float x;
  float y;
  float depth;
  int edge;  // -1: no contact, the edge is left as it was
  int nearCount;
};

class SquarePointTest : public ShapeTest, public testing::WithParamInterface<PointCase> {};

TEST_P(SquarePointTest, DepthIsTheSmallestEdgeValue) {
  ASSERT_EQ(Add(kSquare, 10.0f, 10.0f), 0);
  const PointCase& c = GetParam();
  int nearCount = 0;
  int edge = -7;
  EXPECT_EQ(PointDepth(&RockAt(0), c.x, c.y, &nearCount, &edge), c.depth);
  EXPECT_EQ(edge, c.edge < 0 ? -7 : RockAt(0).vertexStart + c.edge);
  EXPECT_EQ(nearCount, c.nearCount);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SquarePointTest,
    testing::Values(PointCase{9.5f, 10.0f, 0.5f, 0, 4},       // nearest the left edge
                    PointCase{10.0f, 10.75f, 0.25f, 1, 4},    // nearest the bottom edge
                    PointCase{10.0f, 10.0f, 1.0f, 0, 4},      // all equal: the first edge wins
                    PointCase{10.5f, 9.5f, 0.5f, 2, 4},       // right and top tie: right first
                    PointCase{11.0f, 10.0f, 0.0f, -1, 4},     // on the right edge's line
                    PointCase{13.0f, 10.0f, -2.0f, -1, 4},    // 2 outside the right edge
                    PointCase{15.0f, 10.0f, -4.0f, -1, 3},    // right edge no longer near
                    PointCase{14.5f, 14.5f, -3.5f, -1, 2}));  // off a corner

// Far beyond the triangle's nose only its back edge has the point on its inner side.
TEST_F(PointDepthTest, NearCountRunsOnAndDropsToZeroBelowTwo) {
  ASSERT_EQ(Add(kTriangle, 10.0f, 10.0f), 0);
  const Rock* triangle = &RockAt(0);
  int nearCount = 0;
  PointDepth(triangle, 10.0f, 10.0f, &nearCount, nullptr);
  PointDepth(triangle, 10.0f, 10.0f, &nearCount, nullptr);
  EXPECT_EQ(nearCount, 6);
  PointDepth(triangle, 50.0f, 10.0f, &nearCount, nullptr);
  EXPECT_EQ(nearCount, 7);
  nearCount = 1;
  PointDepth(triangle, 50.0f, 10.0f, &nearCount, nullptr);
  EXPECT_EQ(nearCount, 2);
  nearCount = 0;
  PointDepth(triangle, 50.0f, 10.0f, &nearCount, nullptr);
  EXPECT_EQ(nearCount, 0);
}

TEST_F(PointDepthTest, RotatedRockIsMeasuredInItsBodySpace) {
  const int index = AddRock(base.get(), {.mass = 1.0f,
                                         .inertia = 1.0f,
                                         .x = 10.0f,
                                         .y = 10.0f,
                                         .angle = 0.7f,
                                         .scaleX = 4.0f,
                                         .count = 4,
                                         .points = kSquare.data(),
                                         .margin = 0.0f});
  ASSERT_EQ(index, 0);
  // 3 units along the rotated long axis lies inside, 1 from the end; 3 across does not.
  const float c = RockAt(0).cosAngle;
  const float s = RockAt(0).sinAngle;
  int nearCount = 0;
  EXPECT_NEAR(PointDepth(&RockAt(0), 10.0f + 3.0f * c, 10.0f + 3.0f * s, &nearCount, nullptr), 1.0f,
              1e-5f);
  EXPECT_NEAR(PointDepth(&RockAt(0), 10.0f - 3.0f * s, 10.0f + 3.0f * c, &nearCount, nullptr),
              -2.0f, 1e-5f);
}

TEST_F(PointDepthTest, WallIsSolidOutsideItsOutline) {
  ASSERT_EQ(Add(kSquare, 96.0f, 96.0f, 144.0f, kInverted), 0);
  const Rock* wall = &RockAt(0);
  int nearCount = 0;
  int edge = -7;
  EXPECT_EQ(PointDepth(wall, 96.0f, 96.0f, &nearCount, &edge), -144.0f);
  EXPECT_EQ(edge, -7);
  EXPECT_EQ(PointDepth(wall, 239.0f, 96.0f, &nearCount, &edge), -1.0f);
  EXPECT_EQ(PointDepth(wall, 240.0f, 96.0f, &nearCount, &edge), 0.0f);
  EXPECT_EQ(edge, -7);
  // Past the right side and a little past the top: the right side is the deeper one.
  EXPECT_EQ(PointDepth(wall, 245.0f, -49.0f, &nearCount, &edge), 5.0f);
  EXPECT_EQ(edge, wall->vertexStart + 2);
  EXPECT_EQ(nearCount, 0);
}

TEST_F(PointDepthTest, OverlapDepthIsTheDeepestSampleOfTheOutline) {
  ASSERT_EQ(Add(kSquare, 10.0f, 10.0f), 0);
  // A square 1.5 to the right of the first: its left side is the nearest sample.
  ASSERT_EQ(Add(kSquare, 13.5f, 10.0f), 1);
  EXPECT_EQ(OverlapDepth(&RockAt(1), &RockAt(0)), -1.5f);
  EXPECT_EQ(OverlapDepth(&RockAt(0), &RockAt(1)), -1.5f);
}

TEST_F(PointDepthTest, OverlapDepthFindsSamplesBetweenTheCorners) {
  ASSERT_EQ(Add(kSquare, 10.0f, 10.0f, 4.0f), 0);
  // A triangle whose corners all lie outside the big square, but whose long edge crosses
  // its corner: only a sample along that edge is inside.
  const std::vector<Vec2> sliver = {{0.0f, -1.0f}, {-8.0f, 0.0f}, {0.0f, 8.0f}};
  ASSERT_EQ(Add(sliver, 17.5f, 2.5f), 1);
  EXPECT_GT(OverlapDepth(&RockAt(1), &RockAt(0)), 0.0f);
}

}  // namespace

}  // namespace tolv
