#pragma once

#include <cstdint>

#include "shape/rock_base.h"

namespace tolv {

// A vessel's rocks in play written out as plain polygons, so that another engine can be
// given exactly the same bodies: same outlines, poses, velocities, masses and masks.

constexpr int kPeerMaxPoints = 8;  // the most corners any rock of the game has

struct PeerBody {
  int32_t count;  // outline corners, body space, world units
  Vec2 point[kPeerMaxPoints];
  float x, y, angle;     // pose, world units and radians
  float vx, vy, vAngle;  // per physics substep
  float mass;            // FLT_MAX for the locked containers
  float friction;
  uint32_t category;
  uint32_t ignoreMask;
  bool container;  // solid outside its outline: the wall and the fence
};

struct PeerScene {
  int32_t count;
  PeerBody body[kMaxRocks];
};

// Every rock in play, in slot order. Returns false if a rock has more corners than a
// peer body can hold.
bool PeerSceneFromRocks(const RockBase* base, PeerScene* scene);

// The number of rocks in play.
int32_t CountRocksInPlay(const RockBase* base);

}  // namespace tolv
