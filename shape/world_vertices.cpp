#include <bit>
#include <cfloat>
#include <cstdint>

#include "shape/shape.h"
#include "shape/world_math.h"

namespace tolv {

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

// The angle a slot's cosine and sine were last worked out from. Many rocks never turn
// (walls, locked rocks, shots), and the same angle gives the same cosine and sine, so they
// are kept when the angle has not changed by a single bit. Slots of different vessels share
// an entry; one is used only when the rock still holds exactly its cosine and sine, so an
// entry left by another rock or vessel is worked out again.
struct Turn {
  bool known;  // false until the entry is first worked out
  uint32_t angleBits;
  float c;
  float s;
};
thread_local Turn lastTurn[kMaxRocks];

bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

void UpdateTurn(Rock* rock, int slot) {
  Turn& turn = lastTurn[slot];
  const uint32_t angleBits = std::bit_cast<uint32_t>(rock->angle);
  if (turn.known && turn.angleBits == angleBits && SameBits(turn.c, rock->cosAngle) &&
      SameBits(turn.s, rock->sinAngle)) {
    return;
  }
  turn = Turn{true, angleBits, 0.0f, 0.0f};
  WorldCosSin(rock->angle, &turn.c, &turn.s);
  rock->cosAngle = turn.c;
  rock->sinAngle = turn.s;
}

}  // namespace

void UpdateWorldVertices(Rock* rock) {
  RockBase* base = rock->owner;
  const Vec2* local = base->vertex + rock->vertexStart;
  Vec2* world = base->vertexW + rock->vertexWStart;

  UpdateTurn(rock, static_cast<int>(rock - base->rock));
  const float c = rock->cosAngle;
  const float s = rock->sinAngle;
  const float x = rock->x;
  const float y = rock->y;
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

}  // namespace tolv
