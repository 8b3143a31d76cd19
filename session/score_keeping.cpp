/*
 * Sums score gains until the latch is set; the game-ending update's own gain is left out.
 */
#include "session/score_keeping.h"

namespace tolv {

void KeepScore(SessionState* session, const GameVessel* vessel, int32_t scoreBefore) {
  if (vessel->gameOver) session->gameOverLatch = true;
  if (!session->gameOverLatch) session->scoreSum += vessel->score - scoreBefore;
}

}  // namespace tolv
