#include <cstring>
#include <type_traits>

#include "game/game_setup.h"
#include "game/vessel.h"

namespace tolv {

static_assert(std::is_trivially_copyable_v<GameVessel>, "vessels are copied wholesale");

namespace {

// Every link inside a vessel points into the same vessel.
void RelinkInto(GameVessel* vessel) {
  for (int i = 0; i < kMaxRocks; ++i) {
    vessel->rock[i].owner = vessel;
    vessel->rock[i].tag = &vessel->tag[i];
    vessel->tag[i].rock = &vessel->rock[i];
  }
  vessel->playerRock = &vessel->rock[vessel->playerIndex];
}

// The whole record, but the destination's own contact buffer.
void CopyKeepingPairs(const GameVessel* source, GameVessel* destination) {
  Pair* const ownPairs = destination->pair;
  const int32_t ownCapacity = destination->nPairMax;
  std::memcpy(static_cast<void*>(destination), source, sizeof(GameVessel));
  destination->pair = ownPairs;
  destination->nPairMax = ownCapacity;
  EmptyPairList(destination);
  RelinkInto(destination);
}

}  // namespace

void CopyGameVessel(const GameVessel* source, GameVessel* destination) {
  if (source == destination) {
    return;
  }
  // The opening position gives the destination its own empty contact buffer.
  InitGame(destination, 0);
  CopyKeepingPairs(source, destination);
}

void RestoreGameVessel(const GameVessel* image, GameVessel* slot) {
  CopyKeepingPairs(image, slot);
}

}  // namespace tolv
