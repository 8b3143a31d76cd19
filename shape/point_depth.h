#pragma once

#include "shape/rock_base.h"

namespace tolv {

// Point-in-outline measurement shared by collision detection and the placement check.

// Depth of world point (px, py) in rock b: positive inside by that depth, else the
// (non-positive) outside value. nearCount counts b's edges the point is within 3 units of
// (ordinary rocks only). When the point is inside, *contactEdge (if given) receives the
// index into the owner's edge pool of the edge that gives the depth.
float PointDepth(const Rock* b, float px, float py, int* nearCount, int* contactEdge);

// PointDepth for a point that only matters when it is inside: the same depth and contact
// edge when it is, a non-positive value when it is not (not the outside value itself), and
// no near edges counted.
float PenetrationDepth(const Rock* b, float px, float py, int* contactEdge);

// Largest depth of points sampled along a's outline against b; returns as soon as one
// sample is inside.
float OverlapDepth(const Rock* a, const Rock* b);

}  // namespace tolv
