/*
 * Linear searches through the owner's rock slots, which return the first live rock whose stored
 * block matches the given one byte for byte, or null when none does. The count is compared before
 * the bytes, so memcmp runs only on blocks of equal length.
 */
#include "shape/shared_blocks.h"

#include <cstring>

namespace tolv {

namespace {

bool IsOtherLiveRock(const Rock* candidate, const Rock* rock) {
  return candidate != rock && candidate->state != kStateFree;
}

// Takes the length from a alone, so the counts must already match. Bytes are compared, not values:
// 0.0 and -0.0 differ.
bool SameVertexBytes(const RockBase* base, const Rock* a, const Rock* b) {
  return std::memcmp(base->vertex + a->vertexStart, base->vertex + b->vertexStart,
                     sizeof(Vec2) * a->nRockVertex) == 0;
}

bool SameAreaBytes(const RockBase* base, const Rock* a, const Rock* b) {
  return std::memcmp(base->areaVertex + a->areaStart, base->areaVertex + b->areaStart, a->nArea) ==
         0;
}

}  // namespace

const Rock* FindVertexBlockTwin(const Rock* rock) {
  const RockBase* base = rock->owner;
  for (const Rock& other : base->rock) {
    if (IsOtherLiveRock(&other, rock) && other.nRockVertex == rock->nRockVertex &&
        (other.flags & kInverted) == (rock->flags & kInverted) &&
        SameVertexBytes(base, &other, rock)) {
      return &other;
    }
  }
  return nullptr;
}

const Rock* FindAreaBlockTwin(const Rock* rock) {
  const RockBase* base = rock->owner;
  for (const Rock& other : base->rock) {
    if (IsOtherLiveRock(&other, rock) && other.nArea == rock->nArea &&
        SameAreaBytes(base, &other, rock)) {
      return &other;
    }
  }
  return nullptr;
}

}  // namespace tolv
