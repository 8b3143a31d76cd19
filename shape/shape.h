#pragma once

#include <cstdint>

#include "shape/rock_base.h"
#include "shape/rock_def.h"

namespace tolv {

// Adding and removing rock outlines in the pools of a RockBase. Operations on one rock
// reach the pools through its owner.

constexpr int kAddRockNoSlot = -1;
constexpr int kAddRockOverlaps = -2;
constexpr int kAddRockPoolFull = -3;  // also: outline count outside 3..127

// Returns the new rock's slot index, or one of the negative kAddRock* results, in which
// case nothing has changed.
int AddRock(RockBase* base, const RockDef& def);

// The rock must be live.
void RemoveRock(Rock* rock);

// Refreshes cosAngle, sinAngle, the rock's vertexW block and its bounding box.
void UpdateWorldVertices(Rock* rock);

// Edge records, bound radius and margin for the rock's body-space block.
void ComputeEdges(Rock* rock, float margin);

// The edge from p0 to p1 (prevLength left 0): its normal points to the left of the
// direction of travel, into the rock for an outline wound counter-clockwise on the screen,
// and the other way for an inverted rock, which is solid outside its outline.
Edge EdgeBetween(Vec2 p0, Vec2 p1, bool inverted);

}  // namespace tolv
