#include <cfloat>
#include <cmath>
#include <limits>

#include "shape_fixture.h"

namespace tolv {

namespace {

using WorldVerticesTest = ShapeTest;

struct Box {
  float minX, minY, maxX, maxY;
};

// The box as the maths library's fmin and fmax fold the world outline, margin added.
Box LibraryBox(const Rock& rock, const Vec2* world) {
  Box box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
  for (int i = 0; i < rock.nRockVertex; ++i) {
    box.minX = std::fmin(box.minX, world[i].x);
    box.minY = std::fmin(box.minY, world[i].y);
    box.maxX = std::fmax(box.maxX, world[i].x);
    box.maxY = std::fmax(box.maxY, world[i].y);
  }
  return {box.minX - rock.margin, box.minY - rock.margin, box.maxX + rock.margin,
          box.maxY + rock.margin};
}

struct PoseCase {
  const char* name;
  float x, y, angle;
  Vec2 outline[4];  // replaces the square's body-space outline
};

class BoxOfPose : public WorldVerticesTest, public testing::WithParamInterface<PoseCase> {};

// The box must be the one fmin and fmax give: it decides which pairs are tested, so any
// difference would change the game.
TEST_P(BoxOfPose, MatchesTheLibraryFold) {
  const PoseCase& c = GetParam();
  ASSERT_EQ(Add(kSquare, 0.0f, 0.0f, 1.0f, 0, 0.25f), 0);
  Rock& rock = RockAt(0);
  for (int i = 0; i < 4; ++i) base->vertex[rock.vertexStart + i] = c.outline[i];
  rock.x = c.x;
  rock.y = c.y;
  rock.angle = c.angle;
  UpdateWorldVertices(&rock);
  const Box expected = LibraryBox(rock, base->vertexW + rock.vertexWStart);
  EXPECT_EQ(rock.minX, expected.minX);
  EXPECT_EQ(rock.minY, expected.minY);
  EXPECT_EQ(rock.maxX, expected.maxX);
  EXPECT_EQ(rock.maxY, expected.maxY);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOfPose,
    testing::Values(
        PoseCase{"Turned", 40.0f, -7.5f, 0.7f, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
        PoseCase{"HalfTurn", -3.0f, 12.0f, 3.1415927f, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
        // Ties on every side.
        PoseCase{"Kite", 0.0f, 0.0f, 0.0f, {{0, -2}, {-2, 0}, {0, 2}, {2, 0}}},
        // Only a broken vertex could hold one; the box keeps to the others as fmin does.
        PoseCase{
            "NaNVertexIsPassedOver", 5.0f, 5.0f, 0.0f, {{-1, -1}, {-1, 1}, {1, 1}, {kNaN, kNaN}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldVerticesTest, MarginWidensTheBoxOfTheTurnedOutline) {
  ASSERT_EQ(Add(kSquare, 10.0f, 20.0f, 1.0f, 0, 0.5f), 0);
  Rock& rock = RockAt(0);
  rock.angle = 0.7853982f;  // an eighth turn: corners on the axes
  UpdateWorldVertices(&rock);
  EXPECT_NEAR(rock.minX, 10.0f - std::sqrt(2.0f) - 0.5f, 1e-5f);
  EXPECT_NEAR(rock.maxX, 10.0f + std::sqrt(2.0f) + 0.5f, 1e-5f);
  EXPECT_NEAR(rock.minY, 20.0f - std::sqrt(2.0f) - 0.5f, 1e-5f);
  EXPECT_NEAR(rock.maxY, 20.0f + std::sqrt(2.0f) + 0.5f, 1e-5f);
}

}  // namespace

}  // namespace tolv
