#pragma once

#include <cstddef>
#include <cstdint>

#include "session/session_state.h"

namespace tolv {

// The line that sums up a session: "frames N vessels C score S over 0|1", without a line
// end. The runner closes with it, the game prints it at exit and ends a recording with it.

constexpr size_t kSummarySize = 80;

void FormatSummary(int32_t framesRun, const SessionState& session, char* text, size_t textSize);

}  // namespace tolv
