/*
 * Keeps the contact list in a fixed array filled from the front, and walks it for callers.
 * Recording searches it linearly for the same pair and vertex before appending. Lookup keeps its
 * query and position in the RockBase, so one base supports one walk at a time.
 */
#include "physics/pair_list.h"

namespace tolv {

namespace {

bool KeyHolds(uint32_t key, int32_t index) {
  return PairHigherRock(key) == index || PairLowerRock(key) == index;
}

Pair* FindEntry(RockBase* base, uint32_t key, int32_t vertexId) {
  for (int32_t i = 0; i < base->nPair; ++i) {
    Pair& p = base->pair[i];
    if (p.key == key && p.vertexId == vertexId) return &p;
  }
  return nullptr;
}

}  // namespace

Pair* RecordContact(Rock* b, Rock* a, int32_t vertexId, float px, float py, float nx, float ny,
                    float depth) {
  RockBase* base = b->owner;
  const uint32_t key = PairKey(a->index, b->index);
  // One entry per pair and vertex per frame: the deepest contact of the two substeps.
  Pair* entry = FindEntry(base, key, vertexId);
  if (entry != nullptr) {
    // An equal depth keeps the earlier entry. The nullptr also stops ResolveContact from
    // overwriting its velocities.
    if (entry->depth >= depth) return nullptr;
  } else {
    if (base->nPair >= base->nPairMax) {
      ++base->nPairLost;
      return nullptr;
    }
    entry = &base->pair[base->nPair++];
  }
  entry->key = key;
  entry->vertexId = vertexId;
  entry->x = px;
  entry->y = py;
  // Stored pointing from the higher-index rock toward the lower-index one.
  const bool bIsLower = b->index < a->index;
  // The normal given points into b, away from a: with a at index 5 and b at 2 it is kept, the
  // other way round negated.
  entry->nx = bIsLower ? nx : -nx;
  entry->ny = bIsLower ? ny : -ny;
  entry->depth = depth;
  return entry;
}

Pair* FindPair(RockBase* base, int32_t a, int32_t b, bool restart) {
  if (a != base->findA || b != base->findB || restart) {
    base->findA = a;
    base->findB = b;
    base->findNext = base->pair;
  }
  // After the last match, the same query gives nullptr until restarted or entries are appended.
  Pair* end = base->pair + base->nPair;
  const uint32_t key = b >= 0 ? PairKey(a, b) : 0;
  while (base->findNext < end) {
    Pair* p = base->findNext++;
    if (b >= 0 ? p->key == key : KeyHolds(p->key, a)) return p;
  }
  return nullptr;
}

}  // namespace tolv
