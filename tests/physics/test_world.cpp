/*
 * Builds the world the physics tests share: an empty RockBase with debug text discarded and
 * gravity off, to which rocks are added one at a time through AddRock.
 */
#include "test_world.h"

#include <gtest/gtest.h>

#include "shape/debug_log.h"

namespace tolv {

TestWorld::TestWorld() : base_(std::make_unique<RockBase>()) {
  SetDebugSink(DiscardDebugText, nullptr);
  ConstructRockBase(base_.get());
  ClearRockBase(base_.get(), 64);
  base_->gravity = Vec2{0.0f, 0.0f};
}

TestWorld::~TestWorld() {
  // A capacity of 0 leaves no contact buffer behind before the RockBase itself is destroyed.
  ClearRockBase(base_.get(), 0);
}

Rock& TestWorld::Add(float x, float y, std::initializer_list<Vec2> outline, uint32_t flags,
                     float mass, float inertia, float margin, float angle) {
  const std::vector<Vec2> points(outline);
  const int index = AddRock(base_.get(), {.flags = flags,
                                          .mass = mass,
                                          .inertia = inertia,
                                          .x = x,
                                          .y = y,
                                          .angle = angle,
                                          .count = static_cast<int>(points.size()),
                                          .points = points.data(),
                                          .margin = margin});
  // A failed add is reported here, but the function must still return a reference, so it falls
  // back to rock 0 instead of indexing with a negative number.
  EXPECT_GE(index, 0);
  return base_->rock[index < 0 ? 0 : index];
}

// The corner (half, half) comes first, and the step test relies on that when it reads the rock's
// first world vertex.
Rock& TestWorld::AddSquare(float x, float y, float half, uint32_t flags, float mass) {
  // Counter-clockwise as seen on the screen, y growing downward.
  return Add(x, y, {{half, half}, {half, -half}, {-half, -half}, {-half, half}}, flags, mass);
}

}  // namespace tolv
