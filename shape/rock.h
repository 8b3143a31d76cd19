#pragma once

#include <cstdint>

namespace tolv {

// The rigid bodies of a vessel and the geometry records they point at.

constexpr int kMaxRocks = 128;
constexpr int kPoolSize = 2048;  // entries in each outline pool
constexpr int kMaxRockVertices = 127;
constexpr int16_t kNoBlock = -1;

// Rock::flags bits.
constexpr uint32_t kInverted = 0x1;        // solid outside the outline (wall, fence)
constexpr uint32_t kLockX = 0x40;
constexpr uint32_t kLockY = 0x80;
constexpr uint32_t kLockRotation = 0x100;

// Rock::state values.
constexpr uint8_t kStateFree = 0;
constexpr uint8_t kStateInPlay = 2;

struct Vec2 {
  float x;
  float y;
};

// The edge that starts at a body-space vertex; the normal points into the solid.
struct Edge {
  float nx;
  float ny;
  float dist;        // nx*px + ny*py + dist is the signed depth of p, positive inside
  float length;
  float prevLength;  // length of the edge that ends at this vertex
};

struct RockBase;
struct RockTag;

struct Rock {
  uint32_t flags;
  uint8_t state;
  int8_t nRockVertex;
  int8_t nArea;
  float fade;        // 0 untouched; counts frames once hit
  float fadeLength;  // fade at which the rock is removed
  int16_t areaStart;
  int16_t vertexStart;
  int16_t vertexWStart;
  float x;
  float y;
  float angle;
  float mass;
  float inertia;
  float boundRadiusSq;
  float boundRadius;
  float cosAngle;
  float sinAngle;
  float vx;
  float vy;
  float vAngle;
  float impulseX;
  float impulseY;
  float angularImpulse;
  uint32_t category;
  uint32_t ignoreMask;
  uint32_t reportMask;
  int32_t index;
  RockBase* owner;
  float damping;
  float friction;
  float contactDamping;
  float gravityScale;
  float minX;
  float minY;
  float maxX;
  float maxY;
  float margin;
  RockTag* tag;
};

// The game's view of a rock slot; Kind* bits live with the game rules.
struct RockTag {
  Rock* rock;
  uint32_t kind;
};

}  // namespace tolv
