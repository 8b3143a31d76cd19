#include "session/start_up.h"

#include <cstdint>

#include "game/vessel.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

// The program's six size lines, after those every slot writes as it is built
// (game/vessel.cpp): the same records, in the form the start-up's own lines take (no
// "(bytes)", no line for the rock base).
void WriteSizeLines() {
  const int vesselBytes = static_cast<int>(sizeof(Vessel));
  const int grainBytes = static_cast<int>(sizeof(Grain));
  const int cellBytes = static_cast<int>(sizeof(int16_t));
  const int rockBytes = static_cast<int>(sizeof(Rock));
  const int wireBytes = static_cast<int>(sizeof(Wire));
  DebugPrint("vessel size : %d(%fKbytes)\n", vesselBytes, vesselBytes / 1024.0);
  DebugPrint("spuVessel size : %d(%fKbytes)\n", vesselBytes, vesselBytes / 1024.0);
  DebugPrint("grain size : %d * %d = %d\n", grainBytes, 1, grainBytes);
  DebugPrint("graintable size : %d * %d = %d\n", cellBytes, kGrainCells, cellBytes * kGrainCells);
  DebugPrint("rock size : %d * %d = %d\n", rockBytes, kMaxRocks, rockBytes * kMaxRocks);
  DebugPrint("wire size : %d * %d = %d\n", wireBytes, kWires, wireBytes * kWires);
}

}  // namespace

void StartUpVesselSlots() {
  ConstructVesselSlots();
  WriteSizeLines();
}

}  // namespace tolv
