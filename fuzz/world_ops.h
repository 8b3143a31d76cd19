#pragma once

#include <cstddef>
#include <cstdint>

#include "game/vessel_check.h"

namespace tolv {

// Drives one vessel through operations decoded from raw bytes: rocks added with any count,
// scales, position and placement mode, rocks removed, physics substeps, rule updates and
// splits into a spare vessel. The vessel is checked after every operation. Shared by the fuzzer and by the replay
// tests of the inputs it has found.

struct WorldOpsResult {
  bool ok;
  int32_t operation;  // operations run, the failing one included
  VesselFault fault;
};

// Builds a fresh vessel, runs the operations and takes the vessel down again. The debug
// log is dropped while it runs and goes back to standard error afterwards.
WorldOpsResult RunWorldOps(const uint8_t* data, size_t size);

}  // namespace tolv
