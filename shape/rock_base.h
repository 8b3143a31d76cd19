#pragma once

#include <cstdint>

#include "shape/rock.h"

// Storage for one wire. The game has no ropes: the wires are switched off at construction
// and nothing else touches them; only their size shows, in the construction's size lines.
struct Wire {
  float length;  // -1 = off
};

constexpr int32_t kNoVertex = -1;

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

// Rocks, their outline pools and the frame's contact list.
struct RockBase {
  Rock rock[kMaxRocks];
  Wire wire[8];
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

// Empties the pools, resets gravity and the contact list, and replaces the pair buffer
// with one of the given capacity (0: none). Callers remove every rock first.
void ClearRockBase(RockBase* base, int32_t pairCapacity);
