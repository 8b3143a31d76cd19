#pragma once

#include <cstdint>

#include "session/shell_state.h"

namespace tolv {

// The history strip: one row per unpaused frame, kept in two render-target textures that
// take turns, each frame's copy scrolling the other's rows down by one.

struct HistoryStrip {
  int32_t newest;  // which of HistoryTextures holds the newest row
};

// A black strip to scroll from: texture 0 cleared, to be read by the first row's copy.
void StartHistory(HistoryStrip* strip);

// Scrolls the strip down one row and draws this frame's row: one mark per panel under the
// middle half of the panel, at one eighth scale, as bright as the panel's fade. Not called
// while paused.
void UpdateHistory(const ShellState* shell, HistoryStrip* strip);

}  // namespace tolv
