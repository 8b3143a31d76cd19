#include <cmath>

#include "shape/point_depth.h"
#include "shape_fixture.h"

namespace tolv {

namespace {

// A turned rock of two overlapping areas (so a point may lie in both and the shallower must
// win), and a wall around the origin; points on a grid over both are measured each way.
class PenetrationDepthGrid : public ShapeTest {
 protected:
  void SetUp() override {
    ShapeTest::SetUp();
    const std::vector<Vec2> outline = {{-1, -1},   {-1, 1},   {4.5f, 1}, {4.5f, -1},
                                       {3, -1.5f}, {3, 1.5f}, {5, 1.5f}, {5, -1.5f}};
    ASSERT_EQ(Add(outline, 20.0f, 30.0f, 1.0f), 0);
    RockAt(0).angle = 0.7f;
    SplitIntoTwoAreas(0, 4);
    const std::vector<Vec2> wall = {{-8, -8}, {-8, 8}, {8, 8}, {8, -8}};
    ASSERT_EQ(Add(wall, 20.0f, 30.0f, 1.0f, kInverted), 1);
  }

  // Every grid point: the same depth and edge where PointDepth finds it inside, a
  // non-positive value where it does not. Returns how many points were inside.
  int CompareOverGrid(const Rock& rock) {
    int inside = 0;
    for (float y = 19.0f; y <= 41.0f; y += 0.125f) {
      for (float x = 9.0f; x <= 31.0f; x += 0.125f) {
        int nearCount = 0;
        int pointEdge = -7;
        int penetrationEdge = -7;
        const float depth = PointDepth(&rock, x, y, &nearCount, &pointEdge);
        const float penetration = PenetrationDepth(&rock, x, y, &penetrationEdge);
        if (depth > 0.0f) {
          ++inside;
          EXPECT_EQ(penetration, depth) << x << ", " << y;
          EXPECT_EQ(penetrationEdge, pointEdge) << x << ", " << y;
        } else {
          EXPECT_LE(penetration, 0.0f) << x << ", " << y;
          EXPECT_EQ(penetrationEdge, -7) << x << ", " << y;
        }
      }
    }
    return inside;
  }
};

TEST_F(PenetrationDepthGrid, AgreesWithPointDepthInsideAnOrdinaryRock) {
  EXPECT_GT(CompareOverGrid(RockAt(0)), 0);
}

TEST_F(PenetrationDepthGrid, AgreesWithPointDepthInsideAWall) {
  EXPECT_GT(CompareOverGrid(RockAt(1)), 0);
}

// Within both areas the shallower gives the depth, even when the deeper area is read first.
TEST_F(PenetrationDepthGrid, ShallowerOfTwoContainingAreasGivesTheDepth) {
  const Rock& rock = RockAt(0);
  // Body-space (4.25, 0): 0.25 inside area 0's right side, 1.25 inside area 1's left side.
  const float c = std::cos(rock.angle);
  const float s = std::sin(rock.angle);
  const float px = 20.0f + 4.25f * c;
  const float py = 30.0f + 4.25f * s;
  int edge = -7;
  EXPECT_NEAR(PenetrationDepth(&rock, px, py, &edge), 0.25f, 1e-4f);
  EXPECT_EQ(edge, rock.vertexStart + 2);
}

// A point outside every area whose first edges have it inside: reading must go on to the
// edge that has it outside.
TEST_F(PenetrationDepthGrid, PointBeyondALaterEdgeIsNotInside) {
  int edge = -7;
  const Rock& rock = RockAt(0);
  const float c = std::cos(rock.angle);
  const float s = std::sin(rock.angle);
  // Body-space (6, 0): inside area 1's left and both horizontal sides, outside its right.
  EXPECT_LE(PenetrationDepth(&rock, 20.0f + 6.0f * c, 30.0f + 6.0f * s, &edge), 0.0f);
  EXPECT_EQ(edge, -7);
}

}  // namespace

}  // namespace tolv
