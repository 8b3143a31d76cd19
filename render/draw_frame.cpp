#include "render/draw_frame.h"

#include "render/gfx.h"

namespace tolv {

void DrawFrame(const ShellState* shell, HistoryStrip* strip, CanvasSharing sharing) {
  GfxBeginFrame();
  if (!shell->paused) UpdateHistory(shell, strip);
  ComposeScreen(shell, strip, sharing);
  GfxEndFrame();
}

}  // namespace tolv
