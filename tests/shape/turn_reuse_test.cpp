#include <bit>
#include <cmath>
#include <cstdint>

#include "shape_fixture.h"

namespace tolv {

namespace {

const std::vector<Vec2> kSquare = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

uint32_t Bits(float value) {
  return std::bit_cast<uint32_t>(value);
}

// The cosine and sine must be those of the rock's angle as it stands, bit for bit, however
// the angle or the pair got there.
void ExpectTurnOf(const Rock& rock) {
  EXPECT_EQ(Bits(rock.cosAngle), Bits(std::cos(rock.angle))) << rock.angle;
  EXPECT_EQ(Bits(rock.sinAngle), Bits(std::sin(rock.angle))) << rock.angle;
}

class TurnReuse : public ShapeTest {};

// A piece turned by writing its angle, as a split does, gets the new turn.
TEST_F(TurnReuse, AngleWrittenDirectlyIsTurnedAgain) {
  ASSERT_EQ(Add(kSquare, 5.0f, 6.0f), 0);
  Rock& rock = RockAt(0);
  for (const float angle : {0.0f, 0.0174533f, 0.0174533f, -2.5f, 0.0f}) {
    rock.angle = angle;
    UpdateWorldVertices(&rock);
    ExpectTurnOf(rock);
  }
  // The last pose: a square at the origin turned by nothing.
  EXPECT_EQ(base->vertexW[rock.vertexWStart].x, 4.0f);
  EXPECT_EQ(base->vertexW[rock.vertexWStart].y, 5.0f);
}

// -0 equals +0 as a number but has a sine of -0.
TEST_F(TurnReuse, NegativeZeroAngleKeepsTheSignOfItsSine) {
  ASSERT_EQ(Add(kSquare), 0);
  Rock& rock = RockAt(0);
  rock.angle = 0.0f;
  UpdateWorldVertices(&rock);
  rock.angle = -0.0f;
  UpdateWorldVertices(&rock);
  ExpectTurnOf(rock);
  EXPECT_TRUE(std::signbit(rock.sinAngle));
}

// A rock whose stored turn does not belong to its angle (a copy, a cleared slot) gets it
// worked out again even though the angle has not changed.
TEST_F(TurnReuse, StaleTurnAtAnUnchangedAngleIsWorkedOutAgain) {
  ASSERT_EQ(Add(kSquare), 0);
  Rock& rock = RockAt(0);
  rock.angle = 0.5f;
  UpdateWorldVertices(&rock);
  rock.cosAngle = 0.0f;
  rock.sinAngle = 0.0f;
  UpdateWorldVertices(&rock);
  ExpectTurnOf(rock);
  EXPECT_NE(base->vertexW[rock.vertexWStart].x, 0.0f);
}

// The same slot of two vessels at different angles, stepped in turn.
TEST_F(TurnReuse, SameSlotOfTwoVesselsKeepsEachTurn) {
  auto other = std::make_unique<RockBase>();
  ConstructRockBase(other.get());
  ASSERT_EQ(Add(kSquare), 0);
  ASSERT_EQ(AddRock(other.get(), {.mass = 1.0f,
                                  .inertia = 1.0f,
                                  .count = static_cast<int>(kSquare.size()),
                                  .points = kSquare.data(),
                                  .margin = 0.0f}),
            0);
  Rock& here = RockAt(0);
  Rock& there = other->rock[0];
  here.angle = 1.0f;
  there.angle = 2.0f;
  for (int step = 0; step < 3; ++step) {
    UpdateWorldVertices(&here);
    UpdateWorldVertices(&there);
    ExpectTurnOf(here);
    ExpectTurnOf(there);
  }
}

}  // namespace

}  // namespace tolv
