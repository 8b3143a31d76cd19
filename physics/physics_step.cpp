#include "physics/physics_step.h"

#include "physics/collide.h"
#include "physics/integrate.h"
#include "shape/shape.h"

namespace tolv {

void StepPhysics(RockBase* base, int /*substep*/) {
  // Contacts only gather impulses, so every contact sees the poses of the last substep.
  CollideRocks(base);
  for (Rock& rock : base->rock) {
    if (rock.state != kStateInPlay) continue;
    IntegrateRock(base, &rock);
    UpdateWorldVertices(&rock);
  }
}

}  // namespace tolv
