#pragma once

#include <cstdint>

#include "game/vessel.h"
#include "session/session_state.h"

namespace tolv {

// Adds what the vessel gained in its rules update to the summed score, unless a game is
// already over somewhere; a vessel whose game has just ended latches the game over first.
void KeepScore(SessionState* session, const GameVessel* vessel, int32_t scoreBefore);

}  // namespace tolv
