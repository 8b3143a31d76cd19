#pragma once

#include <cstdint>

#include "shape/rock.h"

namespace tolv {

// Storage for one wire. The game has no ropes: the wires are switched off at construction
// and nothing else touches them; only their size shows, in the construction's size lines.
struct Wire {
  float length;  // -1 = off
};

constexpr int32_t kNoVertex = -1;
constexpr int kWires = 8;  // in every RockBase

// One recorded contact of the current frame.
struct Pair {
  uint32_t key;      // (lower rock index << 16) | higher rock index
  int32_t vertexId;  // the vertexW entry whose point made the contact
  float x;
  float y;
  float nx;  // unit normal from the higher-index rock toward the lower-index rock
  float ny;
  float depth;
  float vNormal;   // relative velocity along the crossed edge's inward normal, positive approaching
  float vTangent;  // the same along (n.y, -n.x)
};

// A contact's key names its two rocks: the lower index in the high half, the higher in
// the low half, so a pair has one key whichever rock it is seen from.
constexpr uint32_t PairKey(int32_t a, int32_t b) {
  const uint32_t lower = static_cast<uint32_t>(a < b ? a : b);
  const uint32_t higher = static_cast<uint32_t>(a < b ? b : a);
  return lower << 16 | higher;
}
constexpr int32_t PairLowerRock(uint32_t key) {
  return static_cast<int32_t>(key >> 16);
}
constexpr int32_t PairHigherRock(uint32_t key) {
  return static_cast<int32_t>(key & 0xFFFFu);
}
// The other rock of a contact of rock index.
constexpr int32_t PairPartner(const Pair& pair, int32_t index) {
  return PairHigherRock(pair.key) == index ? PairLowerRock(pair.key) : PairHigherRock(pair.key);
}

// Rocks, their outline pools and the frame's contact list.
struct RockBase {
  Rock rock[kMaxRocks];
  Wire wire[kWires];
  RockTag tag[kMaxRocks];
  int8_t areaVertex[kPoolSize];
  int32_t nAreaVertex;
  Vec2 vertex[kPoolSize];
  Edge edge[kPoolSize];
  int32_t nVertex;
  Vec2 vertexW[kPoolSize];
  int32_t nVertexW;
  Vec2 gravity;
  Pair* pair;  // owned heap buffer of nPairMax entries, or nullptr
  int32_t nPair;
  int32_t nPairMax;
  int32_t nPairLost;
  int32_t findA;
  int32_t findB;
  Pair* findNext;
};

// Marks a rock slot free.
void ClearRockSlot(Rock* rock);

// A RockBase as construction leaves it: every slot free and linked with its tag, the wires
// off, the pools and the contact list empty, no pair buffer. The memory may hold anything.
void ConstructRockBase(RockBase* base);

// Empties the pools, resets gravity and the contact list, and replaces the pair buffer
// with one of the given capacity (0: none). Callers remove every rock first.
void ClearRockBase(RockBase* base, int32_t pairCapacity);

// Drops every recorded contact, the lost count with them, and restarts the lookup; the
// buffer stays.
void EmptyPairList(RockBase* base);

}  // namespace tolv
