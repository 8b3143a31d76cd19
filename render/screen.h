#pragma once

#include "render/history_strip.h"
#include "session/session_state.h"

namespace tolv {

// The whole screen of one frame, drawn after the frame's simulation.

// The history strip, the panels' backgrounds, every live vessel, the title before the
// game starts, the score line (red once a game is over) and the pause banner.
void ComposeScreen(const SessionState* session, const HistoryStrip* strip);

// The line under the title: exactly 16 characters, centred like the title.
extern const char kCreditLine[17];

}  // namespace tolv
