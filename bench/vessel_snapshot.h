#pragma once

#include <memory>

#include "game/vessel.h"

namespace tolv {

// A byte image of one vessel slot and its contact buffer, put back into the same slot so
// that every benchmark iteration starts from the same position. Links inside the slot stay
// valid because the slot does not move.
class VesselSnapshot {
 public:
  explicit VesselSnapshot(const GameVessel* vessel);
  void Restore(GameVessel* vessel) const;

  // True when the slot holds exactly the image, byte for byte, contact buffer included.
  bool Matches(const GameVessel* vessel) const;

 private:
  const GameVessel* slot_;
  std::unique_ptr<GameVessel> image_;
  std::unique_ptr<Pair[]> pairs_;
};

// A heap slot that is constructed and destroyed like one of the program's slots.
struct VesselSlotDeleter {
  void operator()(GameVessel* vessel) const;
};
using VesselSlot = std::unique_ptr<GameVessel, VesselSlotDeleter>;
VesselSlot MakeVesselSlot();

}  // namespace tolv
