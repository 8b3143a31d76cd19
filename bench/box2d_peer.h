#pragma once

#include <cstdint>
#include <memory>

#include "bench/peer_scene.h"

class b2World;

namespace tolv {

// The same bodies in a Box2D 2.4 world: one dynamic convex polygon per moving rock and one
// static body of two-sided edges per container (the wall is the static box around the
// field). No gravity, sleeping off, as the game's rocks never rest.
class Box2DPeer {
 public:
  explicit Box2DPeer(const PeerScene& scene);
  ~Box2DPeer();
  Box2DPeer(const Box2DPeer&) = delete;
  Box2DPeer& operator=(const Box2DPeer&) = delete;

  // One step of 1/120 s with 8 velocity and 3 position iterations.
  void Step();

  int32_t BodyCount() const;
  int32_t ContactCount() const;

 private:
  std::unique_ptr<b2World> world_;
};

}  // namespace tolv
