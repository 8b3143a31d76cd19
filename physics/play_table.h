#pragma once

#include <cstdint>

#include "shape/rock_base.h"

namespace tolv {

struct Box {
  float minX;
  float minY;
  float maxX;
  float maxY;
};

// The rocks in play of one substep, in slot order, with what the pair tests read. Boxes,
// masks and flags stay fixed while contacts gather impulses, so one read serves the whole
// contact stage.
struct PlayEntry {
  float minX;
  float minY;
  float maxX;
  float maxY;
  uint32_t category;
  uint32_t ignoreMask;
  uint32_t reportMask;
  bool inverted;
  Box freeBox;  // containers: where no point can be inside the solid (see FreeInterior)
  Rock* rock;
};

struct PlayTable {
  PlayEntry entry[kMaxRocks];
  int count;
};

// Fills the table with the rocks in play, lowest slot first.
void GatherInPlay(RockBase* base, PlayTable* table);

}  // namespace tolv
