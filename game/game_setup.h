#pragma once

#include <cstdint>

#include "game/vessel.h"
#include "shape/rock_def.h"

namespace tolv {

// Puts the vessel into the opening position: wall, fence and the player's piece.
void InitGame(GameVessel* vessel, int32_t score);

// AddRock with a clean game tag; returns the index or AddRock's negative result.
int CreateRock(RockBase* base, const RockDef& def);

// Removes the tag's rock if it is in use. Returns 0.
int DiscardRock(RockTag* tag);

}  // namespace tolv
