#include "render/history_strip.h"

#include "render/gfx.h"

namespace tolv {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr float kStripLeft = 64.0f;  // screen x 0 lands at strip x 64, at one eighth scale

// Grey, or dark red for a vessel whose game is over, brighter with the panel's fade.
uint32_t MarkColour(const GameVessel& vessel, int32_t fade) {
  uint32_t step = vessel.gameOver ? 0x020101u : 0x020202u;
  return 0xFF000000u | (step * static_cast<uint32_t>(fade));
}

// The strip is two 256-texel columns read as one: the left column's last row continues
// as the right column's first. Each copy moves it down one row, texel for pixel.
void ScrollDownOneRow(const GfxTexture* previous) {
  GfxDrawQuadUV(0, 1, 256, 513, kWhite, previous, 0, 0, 0.5f, 1);
  GfxDrawQuadUV(256, 0, 512, 1, kWhite, previous, 0, 0.998046875f, 0.5f, 1);
  GfxDrawQuadUV(256, 1, 512, 513, kWhite, previous, 0.5f, 0, 1, 1);
}

void DrawMarks(const ShellState* shell) {
  const float width = shell->panelWidth;
  for (int32_t u = 0; u < shell->vesselCount; ++u) {
    uint32_t colour = MarkColour(shell->vessels[u], shell->panelFade[u]);
    float a = (width / 4 + shell->panelX[u]) / 8;
    float b = (3 * width / 4 + shell->panelX[u]) / 8;
    if (u > 0) {
      float previousEnd = (3 * width / 4 + shell->panelX[u - 1]) / 8;
      if (previousEnd > a) a = previousEnd;
    }
    GfxDrawLine(a + kStripLeft, 0, b + kStripLeft, 0, colour);
  }
}

}  // namespace

void StartHistory(HistoryStrip* strip) {
  strip->newest = 0;
  GfxSetRenderTarget(HistorySurfaces[0]);
  GfxClear(0xFF000000);
}

void UpdateHistory(const ShellState* shell, HistoryStrip* strip) {
  strip->newest = 1 - strip->newest;
  GfxSetRenderTarget(HistorySurfaces[strip->newest]);
  ScrollDownOneRow(HistoryTextures[1 - strip->newest]);
  GfxDrawLine(0, 0, 256, 0, 0xFF000000);
  DrawMarks(shell);
}

}  // namespace tolv
