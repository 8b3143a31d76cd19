#include "session/summary.h"

#include <cstdio>

namespace tolv {

void FormatSummary(int32_t framesRun, const ShellState& shell, char* text, size_t textSize) {
  std::snprintf(text, textSize, "frames %d vessels %d score %d over %d", framesRun,
                shell.vesselCount, shell.scoreSum, shell.gameOverLatch ? 1 : 0);
}

}  // namespace tolv
