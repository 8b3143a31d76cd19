/*
 * Keeps a byte image of one vessel slot plus a copy of its contact buffer, to put back or compare
 * later. A snapshot serves just the slot it was taken from, while that slot still has the same
 * buffer.
 */
#include "bench/vessel_snapshot.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace tolv {

static_assert(std::is_trivially_copyable_v<GameVessel>, "a vessel slot is copied as bytes");

// The image holds only the pointer to the pairs, so their contents are copied separately.
VesselSnapshot::VesselSnapshot(const GameVessel* vessel)
    : slot_(vessel),
      image_(new GameVessel),
      pairs_(new Pair[vessel->nPairMax > 0 ? vessel->nPairMax : 1]) {
  std::memcpy(image_.get(), vessel, sizeof(GameVessel));
  if (vessel->nPairMax > 0)
    std::memcpy(pairs_.get(), vessel->pair, sizeof(Pair) * vessel->nPairMax);
}

void VesselSnapshot::Restore(GameVessel* vessel) const {
  // The links point into the original slot: anywhere else they would be dangling.
  if (vessel != slot_ || vessel->pair != image_->pair) std::abort();
  // The pair pointer is unchanged by this copy, so the buffer is refilled in place without
  // allocating.
  std::memcpy(vessel, image_.get(), sizeof(GameVessel));
  if (vessel->nPairMax > 0)
    std::memcpy(vessel->pair, pairs_.get(), sizeof(Pair) * vessel->nPairMax);
}

bool VesselSnapshot::Matches(const GameVessel* vessel) const {
  if (vessel != slot_ || vessel->nPairMax != image_->nPairMax) return false;
  if (std::memcmp(vessel, image_.get(), sizeof(GameVessel)) != 0) return false;
  return vessel->nPairMax == 0 ||
         std::memcmp(vessel->pair, pairs_.get(), sizeof(Pair) * vessel->nPairMax) == 0;
}

void VesselSlotDeleter::operator()(GameVessel* vessel) const {
  // Must precede delete, which frees only the slot itself.
  DestroyGameVessel(vessel);
  delete vessel;
}

VesselSlot MakeVesselSlot() {
  VesselSlot slot(new GameVessel());
  ConstructGameVessel(slot.get());
  return slot;
}

}  // namespace tolv
