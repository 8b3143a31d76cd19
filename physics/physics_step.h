#pragma once

#include "shape/rock_base.h"

namespace tolv {

// One physics substep of one vessel: contacts, then every rock in play is integrated and
// its world outline refreshed, in slot order. The caller counts the substeps (0, then 1);
// both do the same work.
void StepPhysics(RockBase* base, int substep);

}  // namespace tolv
