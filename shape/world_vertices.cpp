#include <cfloat>
#include <cmath>

#include "shape/shape.h"

namespace {

// The smaller of the running bound and a new coordinate: the box std::fmin gives, without
// a call into the maths library. A NaN coordinate leaves the bound as it was, as
// std::fmin would (the world holds none; the world check reports one).
float Lower(float bound, float value) {
  return value <= bound ? value : bound;
}

float Upper(float bound, float value) {
  return value >= bound ? value : bound;
}

}  // namespace

void UpdateWorldVertices(Rock* rock) {
  RockBase* base = rock->owner;
  const Vec2* local = base->vertex + rock->vertexStart;
  Vec2* world = base->vertexW + rock->vertexWStart;

  const float c = std::cos(rock->angle);
  const float s = std::sin(rock->angle);
  const float x = rock->x;
  const float y = rock->y;
  rock->cosAngle = c;
  rock->sinAngle = s;
  float minX = FLT_MAX;
  float minY = FLT_MAX;
  float maxX = -FLT_MAX;
  float maxY = -FLT_MAX;
  const int n = rock->nRockVertex;
  for (int i = 0; i < n; ++i) {
    const float wx = local[i].x * c - local[i].y * s + x;
    const float wy = local[i].x * s + local[i].y * c + y;
    minX = Lower(minX, wx);
    minY = Lower(minY, wy);
    maxX = Upper(maxX, wx);
    maxY = Upper(maxY, wy);
    world[i] = Vec2{wx, wy};
  }

  if ((rock->flags & kInverted) != 0) {
    rock->minX = -FLT_MAX;
    rock->minY = -FLT_MAX;
    rock->maxX = FLT_MAX;
    rock->maxY = FLT_MAX;
  } else {
    rock->minX = minX - rock->margin;
    rock->minY = minY - rock->margin;
    rock->maxX = maxX + rock->margin;
    rock->maxY = maxY + rock->margin;
  }
}
