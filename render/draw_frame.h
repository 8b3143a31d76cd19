#pragma once

#include "render/history_strip.h"
#include "render/screen.h"
#include "session/session_state.h"
#include "session/viewer_state.h"

namespace tolv {

// The drawn half of a frame, after the session's: the back buffer cleared, the history
// strip's new row unless paused, the whole screen, the replay viewer's indicator, and the
// picture shown. viewer: nullptr where no viewer runs; a viewer that held the frame adds
// no row. Reads the session and changes none of it.
void DrawFrame(const SessionState* session, HistoryStrip* strip,
               const ViewerState* viewer = nullptr);

}  // namespace tolv
