/*
 * Draws one frame between GfxBeginFrame and GfxEndFrame, updating the history strip first so that
 * ComposeScreen receives it with this frame's row.
 */
#include "render/draw_frame.h"

#include "render/gfx.h"
#include "render/replay_indicator.h"

namespace tolv {

void DrawFrame(const SessionState* session, HistoryStrip* strip, const ViewerState* viewer) {
  GfxBeginFrame();
  if (!session->paused && (viewer == nullptr || viewer->moved)) UpdateHistory(session, strip);
  ComposeScreen(session, strip);
  DrawReplayIndicator(viewer);
  GfxEndFrame();
}

}  // namespace tolv
