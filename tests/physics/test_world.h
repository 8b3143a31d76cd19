#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "shape/rock_base.h"
#include "shape/shape.h"

namespace tolv {

// A bare RockBase with an empty world and a 64-entry contact list, for physics cases.
class TestWorld {
 public:
  TestWorld();
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  RockBase* base() { return base_.get(); }
  Rock& rock(int index) { return base_->rock[index]; }

  // An ordinary rock at (x, y) with the outline given in body space; asserts it was made.
  Rock& Add(float x, float y, std::initializer_list<Vec2> outline, uint32_t flags = 0,
            float mass = 1.0f, float inertia = 1.0f, float margin = 2.0f, float angle = 0.0f);

  // Axis-aligned square of the given half side centred on (x, y).
  Rock& AddSquare(float x, float y, float half, uint32_t flags = 0, float mass = 1.0f);

 private:
  std::unique_ptr<RockBase> base_;
};

constexpr uint32_t kStatic = kLockX | kLockY | kLockRotation;

}  // namespace tolv
