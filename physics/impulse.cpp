#include "physics/impulse.h"

#include <cfloat>
#include <cmath>

#include "shape/outline_areas.h"
#include "shape/rock_base.h"

namespace tolv {

namespace {

constexpr float kSampleSpacing = 4.0f;

// One sample of a radial push at world point (sx, sy).
void PushSample(Rock* rock, float sx, float sy, float cx, float cy, float strength, float falloff,
                float range) {
  const float dx = sx - cx;
  const float dy = sy - cy;
  const float d2 = dx * dx + dy * dy;
  // A sample sitting on the centre has no direction to be pushed in.
  if (d2 == 0.0f || !(d2 <= range * range)) return;
  float k;
  if (d2 < falloff * falloff) {
    k = strength / std::sqrt(d2) / falloff;
  } else {
    k = strength / d2;
  }
  ApplyImpulse(rock, sx, sy, dx * k, dy * k);
}

bool OutOfRange(const Rock* rock, float cx, float cy, float range) {
  if (!(range < FLT_MAX)) return false;
  const float dx = cx - rock->x;
  const float dy = cy - rock->y;
  const float reach = range + rock->boundRadius;
  return reach * reach < dx * dx + dy * dy;
}

}  // namespace

void ApplyImpulse(Rock* rock, float px, float py, float jx, float jy) {
  rock->impulseX += jx;
  rock->impulseY += jy;
  rock->angularImpulse += (px - rock->x) * jy - (py - rock->y) * jx;
}

void RadialPush(Rock* rock, float cx, float cy, float strength, float falloff, float range) {
  if (OutOfRange(rock, cx, cy, range)) return;
  const RockBase* base = rock->owner;
  const Vec2* world = base->vertexW + rock->vertexWStart;
  const Edge* edges = base->edge + rock->vertexStart;
  VisitAreas(rock, [&](int begin, int end) {
    // Samples every 4 units of outline from the area's last vertex on; the distance left
    // over at the end of one edge carries into the next.
    float t = 0.0f;
    Vec2 prev = world[end - 1];
    for (int i = begin; i < end; ++i) {
      const Vec2 v = world[i];
      const float length = edges[i].prevLength;
      // A collapsed edge has no extent to sample; its neighbour samples the shared point.
      if (length > 0.0f) {
        while (t <= length) {
          const float sx = (v.x * t + prev.x * (length - t)) / length;
          const float sy = (v.y * t + prev.y * (length - t)) / length;
          PushSample(rock, sx, sy, cx, cy, strength, falloff, range);
          t += kSampleSpacing;
        }
        t -= length;
      }
      prev = v;
    }
  });
}

void RadialPushNow(Rock* rock, float cx, float cy, float strength, float falloff, float range) {
  rock->impulseX = 0.0f;
  rock->impulseY = 0.0f;
  rock->angularImpulse = 0.0f;
  RadialPush(rock, cx, cy, strength, falloff, range);
  rock->vx += rock->impulseX / rock->mass;
  rock->vy += rock->impulseY / rock->mass;
  rock->vAngle += rock->angularImpulse / rock->inertia;
}

}  // namespace tolv
