#include "physics/free_interior.h"

#include <cfloat>
#include <cmath>

#include "shape/outline_areas.h"
#include "shape/point_depth.h"

namespace tolv {

namespace {

// Half side of the largest square about the body origin that every edge line leaves on
// its free side (a container's normals point into the solid: free where the value is <= 0).
float FreeHalfSide(const Rock* container) {
  const Edge* edge = container->owner->edge + container->vertexStart;
  float half = FLT_MAX;
  VisitAreas(container, [&](int begin, int end) {
    for (int j = begin; j < end; ++j) {
      const float reach = -edge[j].dist / (std::fabs(edge[j].nx) + std::fabs(edge[j].ny));
      half = reach < half ? reach : half;
    }
  });
  return half;
}

bool CornersFree(const Rock* container, const Box& box) {
  const float xs[] = {box.minX, box.maxX};
  const float ys[] = {box.minY, box.maxY};
  for (float x : xs) {
    for (float y : ys) {
      int nearCount = 0;
      if (!(PointDepth(container, x, y, &nearCount, nullptr) <= 0.0f)) return false;
    }
  }
  return true;
}

}  // namespace

Box FreeInterior(const Rock* container) {
  if (container->sinAngle != 0.0f) return kNoBox;
  // A little inside the exact square, so that rounding does not put a corner on the solid.
  const float half = FreeHalfSide(container) * 0.99f;
  if (!(half > 0.0f) || !(half < FLT_MAX)) return kNoBox;
  const Box box{container->x - half, container->y - half, container->x + half, container->y + half};
  return CornersFree(container, box) ? box : kNoBox;
}

}  // namespace tolv
