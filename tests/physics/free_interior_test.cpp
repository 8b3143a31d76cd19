#include "physics/free_interior.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "physics/collide.h"
#include "shape/point_depth.h"
#include "test_world.h"

namespace tolv {

namespace {

// No point of the box, corners and edges included, may lie in the container's solid.
void ExpectNoSolidInside(const Rock* container, const Box& box) {
  constexpr int kSteps = 64;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const float x = i == kSteps ? box.maxX : box.minX + (box.maxX - box.minX) * i / kSteps;
      const float y = j == kSteps ? box.maxY : box.minY + (box.maxY - box.minY) * j / kSteps;
      int nearCount = 0;
      ASSERT_LE(PointDepth(container, x, y, &nearCount, nullptr), 0.0f) << x << ", " << y;
    }
  }
}

struct ContainerCase {
  const char* name;
  float x, y;
  std::vector<Vec2> outline;
  float halfSide;  // of the largest free square about the container's position
};

class FreeInteriorOf : public ::testing::TestWithParam<ContainerCase> {};

TEST_P(FreeInteriorOf, CoversMostOfTheFieldAndNoSolid) {
  const ContainerCase& c = GetParam();
  TestWorld world;
  const int index = AddRock(world.base(), {.flags = kInverted | kStatic,
                                           .mass = FLT_MAX,
                                           .inertia = FLT_MAX,
                                           .x = c.x,
                                           .y = c.y,
                                           .count = static_cast<int>(c.outline.size()),
                                           .points = c.outline.data()});
  ASSERT_GE(index, 0);
  const Rock& container = world.rock(index);
  const Box box = FreeInterior(&container);
  EXPECT_LE(box.maxX - box.minX, 2.0f * c.halfSide);
  EXPECT_GE(box.maxX - box.minX, 2.0f * 0.98f * c.halfSide);
  EXPECT_FLOAT_EQ((box.minX + box.maxX) / 2.0f, c.x);
  EXPECT_FLOAT_EQ((box.minY + box.maxY) / 2.0f, c.y);
  ExpectNoSolidInside(&container, box);
}

INSTANTIATE_TEST_SUITE_P(
    Containers, FreeInteriorOf,
    ::testing::Values(
        ContainerCase{
            "Wall", 96.0f, 96.0f, {{-144, -144}, {-144, 144}, {144, 144}, {144, -144}}, 144.0f},
        ContainerCase{"Oblong", 300.0f, 40.0f, {{-90, -30}, {-90, 30}, {90, 30}, {90, -30}}, 30.0f},
        // An octagon of inner radius 40: the free square's corners meet its slanted sides,
        // at a half side of 40 / sqrt(2).
        ContainerCase{"Octagon",
                      -17.25f,
                      250.5f,
                      {{-16.568f, -40},
                       {-40, -16.568f},
                       {-40, 16.568f},
                       {-16.568f, 40},
                       {16.568f, 40},
                       {40, 16.568f},
                       {40, -16.568f},
                       {16.568f, -40}},
                      28.284f}),
    [](const auto& info) { return std::string(info.param.name); });

// A quarter turn maps the square onto itself, but turned the order argument fails.
TEST(FreeInterior, TurnedContainerHasNone) {
  TestWorld world;
  const Rock& wall = world.Add(96.0f, 96.0f, {{-144, -144}, {-144, 144}, {144, 144}, {144, -144}},
                               kInverted | kStatic, FLT_MAX, FLT_MAX, 2.0f, 1.5707964f);
  const Box box = FreeInterior(&wall);
  EXPECT_FALSE(InBox(box, 96.0f, 96.0f));
}

// A rock half across the wall's side is still pushed back, and one in the field is not.
TEST(FreeInterior, RocksAtTheSideAreStillMeasured) {
  TestWorld world;
  Rock& wall = world.Add(96.0f, 96.0f, {{-144, -144}, {-144, 144}, {144, 144}, {144, -144}},
                         kInverted | kStatic, FLT_MAX, FLT_MAX);
  Rock& across = world.AddSquare(240.0f, 96.0f, 4.0f);
  Rock& inField = world.AddSquare(100.0f, 100.0f, 4.0f);
  wall.category = 2;
  across.reportMask = 2;
  inField.reportMask = 2;
  CollideRocks(world.base());
  EXPECT_LT(across.impulseX, 0.0f);
  EXPECT_EQ(inField.impulseX, 0.0f);
  ASSERT_GT(world.base()->nPair, 0);
  for (int i = 0; i < world.base()->nPair; ++i) {
    const int32_t id = world.base()->pair[i].vertexId;
    EXPECT_GE(id, across.vertexWStart);
    EXPECT_LT(id, across.vertexWStart + across.nRockVertex);
  }
}

}  // namespace

}  // namespace tolv
