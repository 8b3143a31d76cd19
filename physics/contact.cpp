#include "physics/contact.h"

#include "physics/pair_list.h"
#include "shape/collision_filter.h"

namespace tolv {

namespace {

// A soft penalty: the push grows with the square of the depth up to a knee, then barely.
// Static rocks (the walls) have the later knee.
float DepthFactor(const Rock* b, float depth) {
  constexpr uint32_t kStatic = kLockX | kLockY | kLockRotation;
  if ((b->flags & kStatic) == kStatic) {
    if (depth < 1.2f) return depth * depth;
    return (depth - 1.2f) * 0.01f + 1.44f;
  }
  if (depth < 1.0f) return depth * depth;
  return (depth - 1.0f) * 0.01f + 1.0f;
}

bool Report(const Rock* a, const Rock* b) {
  return FilterMatches(a->category, a->reportMask, b->category, b->reportMask);
}

bool Ignore(const Rock* a, const Rock* b) {
  return FilterMatches(a->category, a->ignoreMask, b->category, b->ignoreMask);
}

}  // namespace

void ResolveContact(Rock* b, Rock* a, float px, float py, int contactEdge, float depth,
                    int32_t vertexId) {
  const Edge& edge = b->owner->edge[contactEdge];
  const float nx = edge.nx * b->cosAngle - edge.ny * b->sinAngle;
  const float ny = edge.nx * b->sinAngle + edge.ny * b->cosAngle;

  // Recorded before the ignore test: rocks that pass through each other still report.
  Pair* entry = nullptr;
  if (vertexId != kNoVertex && Report(a, b)) {
    entry = RecordContact(b, a, vertexId, px, py, nx, ny, depth);
  }

  const float relX = (a->vx - (py - a->y) * a->vAngle) - (b->vx - (py - b->y) * b->vAngle);
  const float relY = (a->vy + (px - a->x) * a->vAngle) - (b->vy + (px - b->x) * b->vAngle);
  const float k = DepthFactor(b, depth);
  const float vt = relX * ny - relY * nx;
  const float vn = relX * nx + relY * ny;
  if (entry != nullptr) {
    entry->vTangent = vt;
    entry->vNormal = vn;
  }
  if (Ignore(a, b)) return;

  // Approach is damped harder than separation.
  const float e = b->friction * a->friction;
  const float f = b->contactDamping * a->contactDamping;
  const float vtFactored = vt * e;
  const float vnFactored = vn > 0.0f ? vn * f * 1.9f : vn * f * 0.9f;
  const float m = b->mass / (b->mass + a->mass) * a->mass;
  const float jx = (vtFactored * ny + vnFactored * nx) * m;
  const float jy = (-vtFactored * nx + vnFactored * ny) * m;
  const float impX = (nx + jx) * k;
  const float impY = (ny + jy) * k;

  a->impulseX -= impX;
  a->impulseY -= impY;
  b->impulseX += impX;
  b->impulseY += impY;
  const float torqueA = (px - a->x) * impY - (py - a->y) * impX;
  const float torqueB = (px - b->x) * impY - (py - b->y) * impX;
  a->angularImpulse -= torqueA;
  b->angularImpulse += torqueB;
}

}  // namespace tolv
