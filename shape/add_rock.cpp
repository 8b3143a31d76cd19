/*
 * Adds a rock to a RockBase by writing its outline past the ends of the pools and raising the
 * counts only once the rock is accepted. AddRock checks the point count, a free slot and pool
 * room, then prepares the slot, builds the shape and commits its blocks. A refused placement
 * therefore needs only its slot cleared. When a twin is found, committing points the rock at the
 * twin's block instead of using up new entries.
 */
#include <cfloat>

#include "shape/collision_filter.h"
#include "shape/debug_log.h"
#include "shape/point_depth.h"
#include "shape/shape.h"
#include "shape/shared_blocks.h"

namespace tolv {

namespace {

// Outlines are written tentatively beyond the counts, so the pools need room for a whole
// new block each even when the rock will end up sharing one.
bool PoolsHaveRoom(const RockBase* base, int count) {
  // One area takes its vertex total and a closing 0, hence the 2. With nVertex at 2045, 3 more
  // points just fit the 2048 entries and 4 do not.
  return base->nVertex + count <= kPoolSize && base->nVertexW + count <= kPoolSize &&
         base->nAreaVertex + 2 <= kPoolSize;
}

int FirstFreeSlot(const RockBase* base) {
  for (int i = 0; i < kMaxRocks; ++i) {
    if (base->rock[i].state == kStateFree) {
      return i;
    }
  }
  return kAddRockNoSlot;
}

void PrepareSlot(RockBase* base, Rock* rock, int index, uint32_t category, uint32_t ignoreMask) {
  rock->vertexStart = static_cast<int16_t>(base->nVertex);
  rock->vertexWStart = static_cast<int16_t>(base->nVertexW);
  rock->vx = 0.0f;
  rock->vy = 0.0f;
  rock->vAngle = 0.0f;
  rock->impulseX = 0.0f;
  rock->impulseY = 0.0f;
  rock->angularImpulse = 0.0f;
  rock->fade = 0.0f;
  rock->fadeLength = -1.0f;
  rock->damping = 0.999f;
  rock->friction = 0.7f;
  rock->contactDamping = 0.7f;
  rock->reportMask = 0;
  rock->index = index;
  rock->owner = base;
  rock->category = category;
  rock->ignoreMask = ignoreMask;
}

bool BoxesMeet(const Rock* a, const Rock* b) {
  return !(b->maxX < a->minX || a->maxX < b->minX || b->maxY < a->minY || a->maxY < b->minY);
}

bool IgnoreEachOther(const Rock* a, const Rock* b) {
  return FilterMatches(a->category, a->ignoreMask, b->category, b->ignoreMask);
}

// Some sampled outline point of one rock lies inside the other or less than a unit outside.
bool Overlaps(const Rock* a, const Rock* b) {
  // The cheap tests go first. Depth is sampled both ways because a corner of one rock can poke
  // into the other while none of the other's sampled points lie inside it.
  return BoxesMeet(a, b) && !IgnoreEachOther(a, b) &&
         (OverlapDepth(a, b) >= -1.0f || OverlapDepth(b, a) >= -1.0f);
}

bool OverlapsRockInPlay(const RockBase* base, const Rock* rock) {
  for (const Rock& other : base->rock) {
    // BuildShape has already given the new rock its state, so without the pointer test it could be
    // found overlapping itself.
    if (&other != rock && other.state == kStateInPlay && Overlaps(rock, &other)) {
      return true;
    }
  }
  return false;
}

// Fills the slot's shape beyond the pool counts; returns false when placement refuses it.
bool BuildShape(RockBase* base, Rock* rock, const RockDef& def) {
  const bool lockedInPlace = (def.flags & kLockX) != 0 && (def.flags & kLockY) != 0;
  rock->state = def.state;
  rock->flags = def.flags;
  rock->mass = lockedInPlace ? FLT_MAX : def.mass;
  rock->inertia = (def.flags & kLockRotation) != 0 ? FLT_MAX : def.inertia;
  rock->x = def.x;
  rock->y = def.y;
  rock->angle = def.angle;
  rock->gravityScale = 1.0f;
  if (rock->areaStart < 0) {
    rock->areaStart = static_cast<int16_t>(base->nAreaVertex);
  }

  Vec2* vertex = base->vertex + rock->vertexStart;
  for (int i = 0; i < def.count; ++i) {
    vertex[i] = Vec2{def.points[i].x * def.scaleX, def.points[i].y * def.scaleY};
  }
  rock->nRockVertex = static_cast<int8_t>(def.count);
  base->areaVertex[rock->areaStart] = static_cast<int8_t>(def.count);
  // VisitAreas stops at this 0, so it must be in place before ComputeEdges walks the outline.
  base->areaVertex[rock->areaStart + 1] = 0;
  rock->nArea = 1;

  // Both calls must come before the overlap test, which reads the new rock's edges, world points
  // and bounding box.
  ComputeEdges(rock, def.margin);
  UpdateWorldVertices(rock);
  return def.placementMode != kPlaceFree || !OverlapsRockInPlay(base, rock);
}

void CommitVertexBlock(RockBase* base, Rock* rock) {
  if (const Rock* twin = FindVertexBlockTwin(rock)) {
    // The entries written at the pool's end stay uncounted, so the next rock added overwrites
    // them. Edges are found through vertexStart too, so this one change shares both.
    rock->vertexStart = twin->vertexStart;
    DebugPrint("add(copy) nVertex %d, nVertexW %d", base->nVertex, base->nVertexW);
  } else {
    base->nVertex += rock->nRockVertex;
    DebugPrint("add(org) nVertex %d, nVertexW %d", base->nVertex, base->nVertexW);
  }
}

void CommitAreaBlock(RockBase* base, Rock* rock) {
  if (const Rock* twin = FindAreaBlockTwin(rock)) {
    rock->areaStart = twin->areaStart;
  } else {
    base->nAreaVertex += rock->nArea + 1;
  }
  DebugPrint(", nAreaVertex %d\n", base->nAreaVertex);
}

}  // namespace

int AddRock(RockBase* base, const RockDef& def) {
  const int count = def.count;
  if (count < 3 || count > kMaxRockVertices) {
    return kAddRockPoolFull;
  }
  const int index = FirstFreeSlot(base);
  if (index < 0) {
    return kAddRockNoSlot;
  }
  if (!PoolsHaveRoom(base, count)) {
    return kAddRockPoolFull;
  }

  Rock* rock = &base->rock[index];
  PrepareSlot(base, rock, index, def.category, def.ignoreMask);
  if (!BuildShape(base, rock, def)) {
    ClearRockSlot(rock);
    return kAddRockOverlaps;
  }
  // World points depend on the rock's own position and angle, so this block is counted for every
  // rock, twin or not.
  base->nVertexW += rock->nRockVertex;
  CommitVertexBlock(base, rock);
  CommitAreaBlock(base, rock);
  return index;
}

}  // namespace tolv
