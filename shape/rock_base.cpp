/*
 * Sets up and resets a RockBase: its rock slots, pool counts, gravity and the contact buffer it
 * owns. ConstructRockBase works on raw memory and goes through ClearRockBase, which swaps the
 * buffer and ends with EmptyPairList.
 */
#include "shape/rock_base.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tolv {

void ClearRockSlot(Rock* rock) {
  rock->state = kStateFree;
  rock->nRockVertex = 0;
  rock->areaStart = kNoBlock;
  rock->vertexStart = kNoBlock;
  rock->vertexWStart = kNoBlock;
}

namespace {

// Running out of memory ends the program; so does a buffer too large to address in 32 bits.
Pair* AllocatePairs(int32_t capacity) {
  uint64_t bytes = static_cast<uint64_t>(static_cast<int64_t>(capacity)) * sizeof(Pair);
  if (capacity < 0 || bytes > UINT32_MAX) {
    std::fprintf(stderr, "out of memory: %d contact pairs\n", capacity);
    std::abort();
  }
  return new Pair[capacity];
}

}  // namespace

void ClearRockBase(RockBase* base, int32_t pairCapacity) {
  base->nAreaVertex = 0;
  base->nVertex = 0;
  base->nVertexW = 0;
  base->gravity = Vec2{0.0f, 0.0025f};
  if (base->nPairMax != 0) {
    delete[] base->pair;
  }
  base->pair = nullptr;
  base->nPairMax = pairCapacity;
  if (pairCapacity != 0) {
    base->pair = AllocatePairs(pairCapacity);
  }
  // Must follow the buffer swap, because findNext is set from base->pair and would otherwise point
  // into freed memory.
  EmptyPairList(base);
}

void EmptyPairList(RockBase* base) {
  base->nPair = 0;
  base->nPairLost = 0;
  base->findA = -1;
  base->findB = -1;
  base->findNext = base->pair;
}

void ConstructRockBase(RockBase* base) {
  for (Rock& rock : base->rock) {
    ClearRockSlot(&rock);
  }
  for (Wire& wire : base->wire) {
    wire.length = -1.0f;
  }
  for (RockTag& tag : base->tag) {
    tag = RockTag{};
  }
  // Zeroed before ClearRockBase, which takes a non-zero nPairMax to mean there is a buffer to
  // delete; raw memory could hold any value here.
  base->nPairMax = 0;
  ClearRockBase(base, 0);
  for (int i = 0; i < kMaxRocks; ++i) {
    base->rock[i].tag = &base->tag[i];
    base->tag[i].rock = &base->rock[i];
  }
}

}  // namespace tolv
