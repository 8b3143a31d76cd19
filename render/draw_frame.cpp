#include "render/draw_frame.h"

#include "render/gfx.h"

namespace tolv {

void DrawFrame(const SessionState* session, HistoryStrip* strip) {
  GfxBeginFrame();
  if (!session->paused) UpdateHistory(session, strip);
  ComposeScreen(session, strip);
  GfxEndFrame();
}

}  // namespace tolv
