#pragma once

#include "shape/rock_base.h"

namespace tolv {

// Answers one contact: point (px, py) of rock a lies inside rock b, depth > 0, behind
// b's edge contactEdge (an index into the owner's edge pool).
void ResolveContact(Rock* b, Rock* a, float px, float py, int contactEdge, float depth,
                    int32_t vertexId);

}  // namespace tolv
