#pragma once

#include "physics/play_table.h"

namespace tolv {

// Holds no point: its minimum lies above its maximum.
constexpr Box kNoBox{1.0f, 1.0f, 0.0f, 0.0f};

// A world box, around the container's position, where every edge of the container has the
// point on its free side, so that no point in it is inside the solid: PointDepth there is
// never positive. kNoBox when the container is turned (then the test below does not hold)
// or no such box is found.
//
// Unturned, a point's body-space x depends only on its world x and y only on y, each through
// rounded operations that never reverse an order; so does each edge value, so over a box an
// edge value is largest at a corner. The corners are checked with PointDepth itself.
Box FreeInterior(const Rock* container);

inline bool InBox(const Box& box, float x, float y) {
  return box.minX <= x && x <= box.maxX && box.minY <= y && y <= box.maxY;
}

}  // namespace tolv
