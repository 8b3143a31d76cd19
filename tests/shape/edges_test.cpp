/*
 * Checks the geometry derived from a rock's outline: edge records in body space, which AddRock
 * fills in, and world vertices with their bounding box, which UpdateWorldVertices recomputes from
 * the pose. Edges and body-space vertices share the start index vertexStart, while world vertices
 * have their own.
 */
#include <cfloat>
#include <cmath>

#include "shape_fixture.h"

namespace tolv {

namespace {

using EdgesTest = ShapeTest;

// Each edge record describes the line through its vertex and the next, with a unit normal
// pointing into the rock, and knows the length of the edge before it.
TEST_F(EdgesTest, EdgeRecordsDescribeTheOutline) {
  ASSERT_EQ(Add(kPentagon, 0.0f, 0.0f, 3.0f), 0);
  const Rock& rock = RockAt(0);
  const Vec2* vertex = base->vertex + rock.vertexStart;
  const Edge* edge = base->edge + rock.vertexStart;
  const int n = rock.nRockVertex;
  for (int j = 0; j < n; ++j) {
    const Vec2 p0 = vertex[j];
    const Vec2 p1 = vertex[(j + 1) % n];
    SCOPED_TRACE(j);
    EXPECT_NEAR(edge[j].nx * edge[j].nx + edge[j].ny * edge[j].ny, 1.0f, 1e-6f);
    // Both ends of the edge must give zero in nx * x + ny * y + dist; a positive value means the
    // inner side of the line.
    EXPECT_NEAR(edge[j].nx * p0.x + edge[j].ny * p0.y + edge[j].dist, 0.0f, 1e-5f);
    EXPECT_NEAR(edge[j].nx * p1.x + edge[j].ny * p1.y + edge[j].dist, 0.0f, 1e-5f);
    EXPECT_GT(edge[j].dist, 0.0f);  // the origin lies inside
    EXPECT_FLOAT_EQ(edge[j].length, std::hypot(p1.x - p0.x, p1.y - p0.y));
    EXPECT_EQ(edge[(j + 1) % n].prevLength, edge[j].length);
  }
}

TEST_F(EdgesTest, SquareEdgesAreExact) {
  ASSERT_EQ(Add(kSquare, 0.0f, 0.0f, 2.0f), 0);
  const Edge* edge = base->edge + RockAt(0).vertexStart;
  // In vertex order the edges are left, bottom, right and top. For the left one, at x = -2, the
  // normal (1, 0) and dist 2 give -2 + 2 = 0.
  struct Expected {
    float nx, ny, dist;
  } expected[] = {{1.0f, 0.0f, 2.0f}, {0.0f, -1.0f, 2.0f}, {-1.0f, 0.0f, 2.0f}, {0.0f, 1.0f, 2.0f}};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(edge[j].nx, expected[j].nx);
    EXPECT_EQ(edge[j].ny, expected[j].ny);
    EXPECT_EQ(edge[j].dist, expected[j].dist);
    EXPECT_EQ(edge[j].length, 4.0f);
    EXPECT_EQ(edge[j].prevLength, 4.0f);
  }
}

TEST_F(EdgesTest, RectangleEdgesCarryThePreviousLength) {
  const int index = AddRock(base.get(), {.mass = 1.0f,
                                         .inertia = 1.0f,
                                         .scaleX = 3.0f,
                                         .count = 4,
                                         .points = kSquare.data(),
                                         .margin = 0.5f});
  ASSERT_EQ(index, 0);
  const Edge* edge = base->edge + RockAt(0).vertexStart;
  const float lengths[] = {2.0f, 6.0f, 2.0f, 6.0f};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(edge[j].length, lengths[j]);
    // Adding 3 modulo 4 steps back one edge, so edge 0 takes the length of edge 3, which is 6.
    EXPECT_EQ(edge[j].prevLength, lengths[(j + 3) % 4]);
  }
  // The farthest corner is (3, 1), at distance sqrt(9 + 1), and the margin is added after the
  // root.
  EXPECT_EQ(RockAt(0).boundRadius, std::sqrt(10.0f) + 0.5f);
}

TEST_F(EdgesTest, WorldOutlineFollowsThePose) {
  ASSERT_EQ(Add(kTriangle, 40.0f, 50.0f, 2.0f, 0, 1.0f), 0);
  Rock& rock = RockAt(0);
  rock.angle = 1.5707964f;  // a quarter turn: +x turns to +y, down the screen
  rock.x = 60.0f;
  // Writing angle and x alone leaves the world vertices, box, sine and cosine at the old pose;
  // this call brings them all up to date.
  UpdateWorldVertices(&rock);
  const Vec2* world = base->vertexW + rock.vertexWStart;
  // The scaled vertex (2, 0) turns to (0, 2) and lands at (60, 52).
  EXPECT_NEAR(world[0].x, 60.0f, 1e-5f);
  EXPECT_NEAR(world[0].y, 52.0f, 1e-5f);
  EXPECT_NEAR(world[1].x, 62.0f, 1e-5f);
  EXPECT_NEAR(world[1].y, 48.0f, 1e-5f);
  // The turned outline spans x from 58 to 62, and the margin of 1 widens that to 57 and 63.
  EXPECT_NEAR(rock.minX, 57.0f, 1e-5f);
  EXPECT_NEAR(rock.maxX, 63.0f, 1e-5f);
  EXPECT_NEAR(rock.minY, 47.0f, 1e-5f);
  EXPECT_NEAR(rock.maxY, 53.0f, 1e-5f);
  EXPECT_EQ(rock.cosAngle, std::cos(1.5707964f));
  EXPECT_EQ(rock.sinAngle, std::sin(1.5707964f));
}

}  // namespace

}  // namespace tolv
