#include "game/game_rules.h"

#include "game/game_rules_passes.h"

namespace tolv {

void UpdateGame(GameVessel* vessel) {
  RockPass(vessel);
  PiecePass(vessel);
  SpawnPass(vessel);
  AdvanceClock(vessel);
  // Both substeps of a frame gather into one list; the rules have read it by now.
  EmptyPairList(vessel);
}

void AdvanceClock(GameVessel* vessel) {
  if (vessel->frame < 0) return;
  --vessel->spawnWait;
  ++vessel->frame;
}

}  // namespace tolv
