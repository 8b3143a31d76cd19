#pragma once

#include <cstdint>

#include "game/vessel.h"

namespace tolv {

// The passes of one frame of rules, in the order UpdateGame runs them.

// Targets are pulled toward the piece; shots score on untouched targets and leave the
// field; hit rocks fade and are removed at the end of their fade.
void RockPass(GameVessel* vessel);

// While the game is on: the piece turns toward the nearest target, holds its cruising
// speed, dies on touching an untouched target and fires every 40 frames.
void PiecePass(GameVessel* vessel);

// A new target from the field's edge once the spawn wait has run out.
void SpawnPass(GameVessel* vessel);

// The spawn wait and the frame clock run only once the game has started.
void AdvanceClock(GameVessel* vessel);

// Index of the nearest target in play (fading ones too), lowest index on ties; -1 if none.
int32_t NearestTarget(const GameVessel* vessel);

// A heading difference brought into -pi .. pi (pi itself is kept).
float WrapHeadingError(float error);

}  // namespace tolv
