#pragma once

#include "shape/rock_base.h"

namespace tolv {

// Contact stage of a substep: zeroes impulses, then tests every ordered pair in play.
void CollideRocks(RockBase* base);

// Tests a's vertices and edge samples against b, answering each contact.
void CollideVertices(Rock* a, Rock* b);

// Depth of (px, py) in b; when inside and a is given, the contact is answered first.
// vertexId is the vertexW entry the point belongs to, or kNoVertex.
float TestPoint(Rock* b, float px, float py, Rock* a, int* nearCount, int32_t vertexId);

}  // namespace tolv
