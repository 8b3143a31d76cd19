#pragma once

#include <cstddef>
#include <cstdint>

#include "game/vessel_check.h"
#include "session/session_state.h"

namespace tolv {

// Invariants of a running session, verified after every frame by the headless runner's
// checking mode: every live vessel's own (game/vessel_check.h), a pair buffer of its own
// per vessel, and a summed score that only falls when a new game starts.

struct WorldCheck {
  int32_t lastScoreSum;
  bool titleShown;  // slot 0's game had not started after the previous frame
};

void BeginWorldCheck(WorldCheck* check, const SessionState* session);

// Returns true when every invariant holds; otherwise writes one line naming the frame,
// the vessel, the rock (if any) and what failed into message.
bool CheckWorld(WorldCheck* check, const SessionState* session, int32_t frame, char* message,
                size_t messageSize);

}  // namespace tolv
