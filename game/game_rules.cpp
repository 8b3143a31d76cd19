#include "game/game_rules.h"

#include "game/game_rules_passes.h"

void UpdateGame(GameVessel* vessel) {
  RockPass(vessel);
  PiecePass(vessel);
  SpawnPass(vessel);
  AdvanceClock(vessel);
  EmptyPairList(vessel);
}

void AdvanceClock(GameVessel* vessel) {
  if (vessel->frame < 0) return;
  --vessel->spawnWait;
  ++vessel->frame;
}

// Both substeps of a frame gather into one list; the rules have read it by now.
void EmptyPairList(RockBase* base) {
  base->nPair = 0;
  base->nPairLost = 0;
  base->findA = -1;
  base->findB = -1;
}
