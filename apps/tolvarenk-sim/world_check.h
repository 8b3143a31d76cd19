#pragma once

#include <cstddef>
#include <cstdint>

#include "session/shell_state.h"

namespace tolv {

// Invariants of a running game, verified after every frame by the headless runner's
// checking mode: packed pools, links inside their own vessel, finite poses, rocks inside
// the wall, the contact list within capacity, and a summed score that only falls when a
// new game starts.

struct WorldCheck {
  int32_t lastScoreSum;
  bool titleShown;  // slot 0's game had not started after the previous frame
};

// What failed in one vessel: the rock (-1 for the vessel as a whole) and a short text.
struct VesselFault {
  int32_t rock;
  char what[160];
};

// The checks of one vessel on its own (pools, links, finite values, pair list; the
// position bound when insideWall), for tools that drive a vessel without the shell.
bool CheckVessel(const GameVessel* vessel, bool insideWall, VesselFault* fault);

void BeginWorldCheck(WorldCheck* check, const ShellState* shell);

// Returns true when every invariant holds; otherwise writes one line naming the frame,
// the vessel, the rock (if any) and what failed into message.
bool CheckWorld(WorldCheck* check, const ShellState* shell, int32_t frame, char* message,
                size_t messageSize);

}  // namespace tolv
