#include "render/history_strip.h"

#include "render/gfx.h"

namespace tolv {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr float kStripLeft = 64.0f;  // screen x 0 lands at strip x 64, at one eighth scale
constexpr int32_t kColumnRows = kTargetTextureSize;
constexpr int32_t kColumnWidth = kTargetTextureSize / 2;
constexpr int32_t kRingRows = 2 * kColumnRows;
constexpr int32_t kShownRows = 768;
constexpr float kBandLeft = 384.0f;
constexpr float kBandRight = kBandLeft + kColumnWidth;

// Grey, or dark red for a vessel whose game is over, brighter with the panel's fade.
uint32_t MarkColour(const GameVessel& vessel, int32_t fade) {
  uint32_t step = vessel.gameOver ? 0x020101u : 0x020202u;
  return 0xFF000000u | (step * static_cast<uint32_t>(fade));
}

// This frame's row at the top of the current target's left column.
void DrawRow(const ShellState* shell) {
  GfxDrawLine(0, 0, kColumnWidth, 0, kBlack);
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

// Drawn at the top left of the other texture, then copied into the ring.
void AddToRing(const ShellState* shell, HistoryStrip* strip) {
  strip->newest = (strip->newest + kRingRows - 1) % kRingRows;
  GfxSetRenderTarget(HistorySurfaces[1]);
  DrawRow(shell);
  GfxSetRenderTarget(HistorySurfaces[0]);
  const float x = static_cast<float>(strip->newest / kColumnRows * kColumnWidth);
  const float y = static_cast<float>(strip->newest % kColumnRows);
  GfxDrawQuadUV(x, y, x + kColumnWidth, y + 1, kWhite, HistoryTextures[1], 0, 0, 0.5f,
                1.0f / kTargetTextureSize);
}

// From the newest row on, one piece for each run of ring rows that lie one under the other
// in the same column: three at most.
void ShowRing(const HistoryStrip* strip) {
  const float texel = 1.0f / static_cast<float>(kTargetTextureSize);
  for (int32_t shown = 0; shown < kShownRows;) {
    const int32_t ringRow = (strip->newest + shown) % kRingRows;
    const int32_t row = ringRow % kColumnRows;
    const float u = ringRow / kColumnRows * 0.5f;
    int32_t rows = kColumnRows - row;
    if (rows > kShownRows - shown) rows = kShownRows - shown;
    GfxDrawQuadUV(kBandLeft, static_cast<float>(shown), kBandRight,
                  static_cast<float>(shown + rows), kWhite, HistoryTextures[0], u, row * texel,
                  u + 0.5f, (row + rows) * texel);
    shown += rows;
  }
}

// The strip is two 256-texel columns read as one: the left column's last row continues
// as the right column's first. Each copy moves it down one row, texel for pixel.
void ScrollDownOneRow(const GfxTexture* previous) {
  GfxDrawQuadUV(0, 1, 256, 513, kWhite, previous, 0, 0, 0.5f, 1);
  GfxDrawQuadUV(256, 0, 512, 1, kWhite, previous, 0, 0.998046875f, 0.5f, 1);
  GfxDrawQuadUV(256, 1, 512, 513, kWhite, previous, 0.5f, 0, 1, 1);
}

void Scroll(const ShellState* shell, HistoryStrip* strip) {
  strip->newest = 1 - strip->newest;
  GfxSetRenderTarget(HistorySurfaces[strip->newest]);
  ScrollDownOneRow(HistoryTextures[1 - strip->newest]);
  DrawRow(shell);
}

void ShowScrolled(const HistoryStrip* strip) {
  const GfxTexture* newest = HistoryTextures[strip->newest];
  GfxDrawQuadUV(kBandLeft, 0, kBandRight, 512, kWhite, newest, 0, 0, 0.5f, 1);
  GfxDrawQuadUV(kBandLeft, 512, kBandRight, 768, kWhite, newest, 0.5f, 0, 1, 0.5f);
}

}  // namespace

void StartHistory(HistoryStrip* strip, HistoryKeeping keeping) {
  strip->keeping = keeping;
  strip->newest = 0;
  for (int32_t i = 1; i >= 0; --i) {
    GfxSetRenderTarget(HistorySurfaces[i]);
    GfxClear(kBlack);
  }
}

void UpdateHistory(const ShellState* shell, HistoryStrip* strip) {
  if (strip->keeping == HistoryKeeping::Ring)
    AddToRing(shell, strip);
  else
    Scroll(shell, strip);
}

void DrawHistoryStrip(const HistoryStrip* strip) {
  // Every texel of the strip is opaque (cleared and marked in opaque colours), and an opaque
  // source blended by its alpha is the source itself: copied unblended, the same pixels
  // cost the software rasterizer half as much.
  GfxSetBlend(GfxBlend::One, GfxBlend::Zero);
  if (strip->keeping == HistoryKeeping::Ring)
    ShowRing(strip);
  else
    ShowScrolled(strip);
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
}

}  // namespace tolv
