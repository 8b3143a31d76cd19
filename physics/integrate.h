#pragma once

#include "shape/rock_base.h"

namespace tolv {

// Turns a rock's gathered impulses into velocity and moves it, honouring the lock flags
// and the per-substep limits.
void IntegrateRock(RockBase* base, Rock* rock);

}  // namespace tolv
