#pragma once

#include <cstdint>

#include "shape/rock.h"

namespace tolv {

constexpr uint8_t kPlaceAnywhere = 0;
constexpr uint8_t kPlaceFree = 1;  // refused when overlapping a rock it collides with

// How AddRock makes a rock, field by field, with the defaults most rocks keep: write only
// what differs, e.g. AddRock(base, {.x = 40.0f, .y = 40.0f, .count = 3, .points = tri}).
struct RockDef {
  uint8_t state = kStateInPlay;
  uint32_t flags = 0;    // lock and inversion bits
  float mass = 0.0f;     // FLT_MAX of its own when locked in x and y
  float inertia = 0.0f;  // FLT_MAX of its own when its rotation is locked
  float x = 0.0f;
  float y = 0.0f;
  float angle = 0.0f;
  float scaleX = 1.0f;  // the outline's points are scaled by these
  float scaleY = 1.0f;
  int count = 0;                 // outline points, 3 .. kMaxRockVertices
  const Vec2* points = nullptr;  // the outline in body space
  float margin = 2.0f;           // the edges' margin: every rock of the game has 2
  uint8_t placementMode = kPlaceAnywhere;
  uint32_t category = 0;  // collision bits (shape/collision_filter.h)
  uint32_t ignoreMask = 0;
};

}  // namespace tolv
