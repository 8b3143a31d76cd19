#include <cstring>

#include "shape/debug_log.h"
#include "shape/shape.h"
#include "shape/shared_blocks.h"

namespace tolv {

namespace {

// A returned block leaves a gap in its packed pool: the entries behind it move down...
template <typename Entry>
void CloseGap(Entry* pool, int32_t count, int start, int size) {
  const int tail = count - (start + size);
  if (tail > 0) {
    std::memmove(pool + start, pool + start + size, sizeof(Entry) * tail);
  }
}

// ...and every rock whose block lay behind it has its start lowered to match.
void LowerStartsBehind(RockBase* base, int16_t Rock::*start, int16_t removedStart, int size) {
  for (Rock& rock : base->rock) {
    if (rock.*start > removedStart) {
      rock.*start = static_cast<int16_t>(rock.*start - size);
    }
  }
}

void ReleaseAreaBlock(RockBase* base, const Rock* rock) {
  if (FindAreaBlockTwin(rock) != nullptr) {
    return;
  }
  const int size = rock->nArea + 1;
  CloseGap(base->areaVertex, base->nAreaVertex, rock->areaStart, size);
  LowerStartsBehind(base, &Rock::areaStart, rock->areaStart, size);
  base->nAreaVertex -= size;
}

// Returns whether the block went back to the pool (the rock was its last user).
bool ReleaseVertexBlock(RockBase* base, const Rock* rock) {
  if (FindVertexBlockTwin(rock) != nullptr) {
    return false;
  }
  const int size = rock->nRockVertex;
  CloseGap(base->edge, base->nVertex, rock->vertexStart, size);
  CloseGap(base->vertex, base->nVertex, rock->vertexStart, size);
  LowerStartsBehind(base, &Rock::vertexStart, rock->vertexStart, size);
  base->nVertex -= size;
  return true;
}

void ReleaseWorldBlock(RockBase* base, const Rock* rock) {
  const int size = rock->nRockVertex;
  CloseGap(base->vertexW, base->nVertexW, rock->vertexWStart, size);
  LowerStartsBehind(base, &Rock::vertexWStart, rock->vertexWStart, size);
  base->nVertexW -= size;
}

void ReleaseShape(Rock* rock) {
  RockBase* base = rock->owner;
  ReleaseAreaBlock(base, rock);
  const bool returned = ReleaseVertexBlock(base, rock);
  ReleaseWorldBlock(base, rock);
  if (returned) {
    DebugPrint("del(org) nVertex %d, nVertexW %d\n", base->nVertex, base->nVertexW);
  } else {
    DebugPrint("del(copy) nVertex %d, nVertexW %d\n", base->nVertex, base->nVertexW);
  }
}

}  // namespace

void RemoveRock(Rock* rock) {
  ReleaseShape(rock);
  ClearRockSlot(rock);
}

}  // namespace tolv
