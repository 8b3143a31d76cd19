#pragma once

#include <cstdint>

namespace tolv {

// The collision categories of the game's rocks (see shape/collision_filter.h).
constexpr uint32_t kCategoryWall = 0;  // of no category: nothing passes through the wall
constexpr uint32_t kCategoryPiece = 1u << 0;
constexpr uint32_t kCategoryTarget = 1u << 1;
constexpr uint32_t kCategoryFence = 1u << 2;
constexpr uint32_t kCategoryShot = 1u << 3;

}  // namespace tolv
