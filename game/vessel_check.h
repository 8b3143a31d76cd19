#pragma once

#include <cstdint>

#include "game/vessel.h"

namespace tolv {

// Invariants of one vessel in play: packed outline pools, links inside their own vessel,
// finite poses, rocks inside the wall, the contact list within capacity. The runner's
// checking mode verifies them after every frame (session/world_check.h); the fuzzer and
// the tests drive a vessel on its own and check it here.

// What failed in one vessel: the rock (-1 for the vessel as a whole) and a short text.
struct VesselFault {
  int32_t rock;
  char what[160];
};

// The checks of one vessel on its own; the position bound only when insideWall.
bool CheckVessel(const GameVessel* vessel, bool insideWall, VesselFault* fault);

// Writes what failed into fault and returns false.
bool FailVessel(VesselFault* fault, int32_t rock, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace tolv
