#include "shape_fixture.h"

namespace tolv {

namespace {

// A 2 x 2 square with margin 0.5 at the origin is in play; the new square, also 2 x 2,
// comes in at (x, 0) with its own margin, masks and placement mode 1.
struct PlacementCase {
  const char* name;
  float x;
  float margin;
  uint32_t category;
  uint32_t ignoreMask;
  bool refused;
};

class PlacementTest : public ShapeTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, RefusesOnlyRocksThatWouldOverlapOnesTheyCollideWith) {
  const PlacementCase& c = GetParam();
  ASSERT_EQ(Placed(kSquare, 0.0f, 0.0f, 0.5f, 2, 4), 0);
  TakeLog();
  const int32_t counts[] = {base->nVertex, base->nVertexW, base->nAreaVertex};
  const int result = Placed(kSquare, c.x, 0.0f, c.margin, c.category, c.ignoreMask);
  if (c.refused) {
    EXPECT_EQ(result, kAddRockOverlaps);
    EXPECT_EQ(RockAt(1).state, kStateFree);
    EXPECT_EQ(RockAt(1).vertexStart, kNoBlock);
    EXPECT_EQ(RockAt(1).vertexWStart, kNoBlock);
    EXPECT_EQ(RockAt(1).areaStart, kNoBlock);
    EXPECT_EQ(base->nVertex, counts[0]);
    EXPECT_EQ(base->nVertexW, counts[1]);
    EXPECT_EQ(base->nAreaVertex, counts[2]);
    EXPECT_EQ(TakeLog(), "");
  } else {
    EXPECT_EQ(result, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    testing::Values(
        PlacementCase{"Overlapping", 1.0f, 0.5f, 2, 4, true},
        // Boxes meet exactly at x = 1.5 with the outlines one unit apart: still measured.
        PlacementCase{"TouchingBoxesOneUnitApart", 3.0f, 0.5f, 2, 4, true},
        PlacementCase{"BoxesApartByAHair", 3.0f, 0.49f, 2, 4, false},
        PlacementCase{"BoxesMeetButOutlinesTooFar", 3.5f, 1.0f, 2, 4, false},
        PlacementCase{"NewCategoryInOthersIgnoreMask", 1.0f, 0.5f, 4, 0, false},
        PlacementCase{"OthersCategoryInNewIgnoreMask", 1.0f, 0.5f, 1, 2, false},
        PlacementCase{"UnrelatedBitsStillCollide", 1.0f, 0.5f, 8, 1, true}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

using PlacementModeTest = ShapeTest;

TEST_F(PlacementModeTest, ModeZeroNeverRefuses) {
  ASSERT_EQ(Add(kSquare), 0);
  EXPECT_EQ(Add(kSquare), 1);
}

TEST_F(PlacementModeTest, RockInsideAWallIsRefusedAndOneInItsFreeSpaceIsNot) {
  ASSERT_EQ(Add(kSquare, 0.0f, 0.0f, 10.0f, kInverted), 0);
  EXPECT_EQ(Placed(kSquare, 0.0f, 0.0f, 0.0f, 1, 0), 1);
  EXPECT_EQ(Placed(kSquare, 20.0f, 0.0f, 0.0f, 1, 0), kAddRockOverlaps);
}

// Every sample of the big newcomer lies far outside the small rock; only the small rock's
// corners, measured against the newcomer, show the overlap.
TEST_F(PlacementModeTest, NewRockSwallowingAnotherIsRefused) {
  ASSERT_EQ(Placed(kTriangle, 0.0f, 0.0f, 0.0f, 1, 0), 0);
  EXPECT_EQ(AddRock(base.get(), {.mass = 1.0f,
                                 .inertia = 1.0f,
                                 .scaleX = 10.0f,
                                 .scaleY = 10.0f,
                                 .count = 4,
                                 .points = kSquare.data(),
                                 .margin = 0.0f,
                                 .placementMode = kPlaceFree,
                                 .category = 1}),
            kAddRockOverlaps);
}

TEST_F(PlacementModeTest, FreeSlotsAreNotObstacles) {
  ASSERT_EQ(Add(kSquare), 0);
  RemoveRock(&RockAt(0));
  EXPECT_EQ(Placed(kSquare, 0.0f, 0.0f, 0.5f, 1, 0), 0);
}

}  // namespace

}  // namespace tolv
