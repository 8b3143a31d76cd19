#include "session/score_keeping.h"

namespace tolv {

void KeepScore(ShellState* shell, const GameVessel* vessel, int32_t scoreBefore) {
  if (vessel->gameOver) shell->gameOverLatch = true;
  if (!shell->gameOverLatch) shell->scoreSum += vessel->score - scoreBefore;
}

}  // namespace tolv
