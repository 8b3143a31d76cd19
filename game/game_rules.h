#pragma once

#include "game/vessel.h"

namespace tolv {

// One frame of the game's rules, after the vessel's two physics substeps.
void UpdateGame(GameVessel* vessel);

}  // namespace tolv
