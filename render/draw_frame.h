#pragma once

#include "render/history_strip.h"
#include "render/screen.h"
#include "session/session_state.h"

namespace tolv {

// The drawn half of a frame, after the session's: the back buffer cleared, the history
// strip's new row unless paused, the whole screen, and the picture shown. Reads the
// session and changes none of it.
void DrawFrame(const SessionState* session, HistoryStrip* strip);

}  // namespace tolv
