#pragma once

#include "session/viewer_state.h"

namespace tolv {

// The replay viewer's indicator in the top left corner, only while a replay plays: the
// frame shown, the speed and the viewer's pause, over a bar of how far the replay has come.
void DrawReplayIndicator(const ViewerState* viewer);

}  // namespace tolv
