#pragma once

#include <cstdint>

#include "game/vessel.h"

namespace tolv {

// The bodies the rules put into play. Each returns the new rock's index, or CreateRock's
// negative result when the rock could not be placed.

constexpr int kMaxPolygonCorners = 8;

// Unit n-gon, corner k at (cos(2 pi k / n), -sin(2 pi k / n)), wound as outlines need.
void RegularPolygon(int corners, Vec2* points);

int32_t FireShot(GameVessel* vessel, float x, float y, float angle);

int32_t MakeTarget(GameVessel* vessel, int corners, float size, float x, float y, float angle);

}  // namespace tolv
