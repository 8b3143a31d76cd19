#include "shape/point_depth.h"
#include "shape_fixture.h"

namespace tolv {

namespace {

// One rock of two 2 x 2 squares side by side in body space: area 0 around (0, 0), area 1
// around (4, 0). Edges of each: left, y = +1, right, y = -1.
class TwoAreaRock : public ShapeTest {
 protected:
  void SetUp() override {
    ShapeTest::SetUp();
    const std::vector<Vec2> outline = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1},
                                       {3, -1},  {3, 1},  {5, 1}, {5, -1}};
    ASSERT_EQ(Add(outline, 20.0f, 30.0f, 1.0f), 0);
    SplitIntoTwoAreas(0, 4);
  }
};

// Inside area 1 by 0.5 behind its left edge; area 0, which the point is outside, also has
// an edge (y = +1) with the value 0.5 there. The contact must name area 1's edge.
TEST_F(TwoAreaRock, ContactEdgeIsTheContainingAreasOwn) {
  int nearCount = 0;
  int edge = -7;
  EXPECT_EQ(PointDepth(&RockAt(0), 23.5f, 30.5f, &nearCount, &edge), 0.5f);
  EXPECT_EQ(edge, RockAt(0).vertexStart + 4);
}

TEST_F(TwoAreaRock, ShallowerOfTwoContainingAreasGivesTheDepth) {
  // Make area 0 reach over area 1 by moving its right side out to x = 4.5.
  Rock& rock = RockAt(0);
  base->vertex[rock.vertexStart + 2].x = 4.5f;
  base->vertex[rock.vertexStart + 3].x = 4.5f;
  ComputeEdges(&rock, 0.0f);
  int nearCount = 0;
  int edge = -7;
  // At x = 24.25: 0.25 inside area 0's right side, 1.25 inside area 1's left side.
  EXPECT_EQ(PointDepth(&rock, 24.25f, 30.0f, &nearCount, &edge), 0.25f);
  EXPECT_EQ(edge, rock.vertexStart + 2);
  // At x = 23.25: area 1 is now the shallower, by 0.25 behind its left edge.
  EXPECT_EQ(PointDepth(&rock, 23.25f, 30.0f, &nearCount, &edge), 0.25f);
  EXPECT_EQ(edge, rock.vertexStart + 4);
}

}  // namespace

}  // namespace tolv
