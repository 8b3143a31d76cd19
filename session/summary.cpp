/*
 * Puts a session's closing numbers into one line of text, cut short if textSize is too small.
 */
#include "session/summary.h"

#include <cstdio>

namespace tolv {

void FormatSummary(int32_t framesRun, const SessionState& session, char* text, size_t textSize) {
  std::snprintf(text, textSize, "frames %d vessels %d score %d over %d", framesRun,
                session.vesselCount, session.scoreSum, session.gameOverLatch ? 1 : 0);
}

}  // namespace tolv
