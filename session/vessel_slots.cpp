#include "session/vessel_slots.h"

namespace tolv {

namespace {

// Static for the whole run: a split copies into a slot that is already built and a removal
// only closes the row up, so no world is ever made or unmade after the start.
GameVessel slots[kMaxVessels];
bool constructed = false;

}  // namespace

GameVessel* VesselSlots() {
  return slots;
}

void ConstructVesselSlots() {
  if (constructed) return;
  for (GameVessel& slot : slots) ConstructGameVessel(&slot);
  constructed = true;
}

void DestroyVesselSlots() {
  if (!constructed) return;
  for (int i = kMaxVessels - 1; i >= 0; --i) DestroyGameVessel(&slots[i]);
  constructed = false;
}

}  // namespace tolv
