/*
 * Flattens the rocks in play into a PeerScene; CountRocksInPlay uses the same state test, so it
 * agrees with the count of a complete scene.
 */
#include "bench/peer_scene.h"

namespace tolv {

int32_t CountRocksInPlay(const RockBase* base) {
  int32_t count = 0;
  for (const Rock& rock : base->rock) {
    if (rock.state == kStateInPlay) count++;
  }
  return count;
}

bool PeerSceneFromRocks(const RockBase* base, PeerScene* scene) {
  scene->count = 0;
  for (const Rock& rock : base->rock) {
    if (rock.state != kStateInPlay) continue;
    // More corners would overrun body.point. On false the scene holds just the rocks before this
    // one.
    if (rock.nRockVertex > kPeerMaxPoints || rock.nRockVertex < 3) return false;
    PeerBody& body = scene->body[scene->count++];
    body.count = rock.nRockVertex;
    // Outlines lie in the base's shared vertex array: start 12 with 4 corners reads 12 to 15.
    for (int i = 0; i < rock.nRockVertex; i++) body.point[i] = base->vertex[rock.vertexStart + i];
    body.x = rock.x;
    body.y = rock.y;
    body.angle = rock.angle;
    body.vx = rock.vx;
    body.vy = rock.vy;
    body.vAngle = rock.vAngle;
    body.mass = rock.mass;
    body.friction = rock.friction;
    body.category = rock.category;
    body.ignoreMask = rock.ignoreMask;
    body.container = (rock.flags & kInverted) != 0;
  }
  return true;
}

}  // namespace tolv
