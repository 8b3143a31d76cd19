#pragma once

#include <cstdint>

#include "session/input.h"
#include "session/session_state.h"

namespace tolv {

// Start of play, shared by the game and the headless runner: slot 0 in its opening
// position with its random source seeded (0..32,767), the input and screen state initial.
void StartSession(SessionState* session, InputState* input, GameVessel* slots, int32_t seed);

// The frame's simulation: the history marks' fade-in unless the last frame was paused,
// pending click, pause key, wheel, physics and rules with score keeping unless paused,
// panel layout. Drawing follows separately and changes none of it.
void SimulateFrame(SessionState* session, InputState* input);

}  // namespace tolv
