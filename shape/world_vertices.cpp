#include <cfloat>
#include <cmath>

#include "shape/shape.h"

void UpdateWorldVertices(Rock* rock) {
  RockBase* base = rock->owner;
  const Vec2* local = base->vertex + rock->vertexStart;
  Vec2* world = base->vertexW + rock->vertexWStart;

  rock->cosAngle = std::cos(rock->angle);
  rock->sinAngle = std::sin(rock->angle);
  rock->minX = FLT_MAX;
  rock->minY = FLT_MAX;
  rock->maxX = -FLT_MAX;
  rock->maxY = -FLT_MAX;
  for (int i = 0; i < rock->nRockVertex; ++i) {
    const float wx = local[i].x * rock->cosAngle - local[i].y * rock->sinAngle + rock->x;
    const float wy = local[i].x * rock->sinAngle + local[i].y * rock->cosAngle + rock->y;
    rock->minX = std::fmin(rock->minX, wx);
    rock->minY = std::fmin(rock->minY, wy);
    rock->maxX = std::fmax(rock->maxX, wx);
    rock->maxY = std::fmax(rock->maxY, wy);
    world[i] = Vec2{wx, wy};
  }

  if ((rock->flags & kInverted) != 0) {
    rock->minX = -FLT_MAX;
    rock->minY = -FLT_MAX;
    rock->maxX = FLT_MAX;
    rock->maxY = FLT_MAX;
  } else {
    rock->minX -= rock->margin;
    rock->minY -= rock->margin;
    rock->maxX += rock->margin;
    rock->maxY += rock->margin;
  }
}
