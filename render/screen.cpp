#include "render/screen.h"

#include <cstdio>

#include "render/gfx.h"
#include "render/vessel_renderer.h"
#include "render/vessel_row.h"

namespace tolv {

const char kCreditLine[17] = "BY THE TOLV CREW";

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kPanelBackground = 0x2F00FF00;
constexpr uint32_t kBannerColour = 0x3FFFFFFF;
constexpr float kMiddleY = static_cast<float>(kScreenMiddleY);

void DrawPanelBackgrounds(const ShellState* shell) {
  const float width = shell->panelWidth;
  for (int32_t t = 0; t < shell->vesselCount; ++t) {
    float right =
        static_cast<float>(static_cast<int32_t>(shell->panelX[t]) + static_cast<int32_t>(width));
    // Panels overlapping while they glide do not double their background.
    if (t + 1 < shell->vesselCount && right > static_cast<int32_t>(shell->panelX[t + 1]))
      right = shell->panelX[t + 1];
    GfxDrawQuad(shell->panelX[t], kMiddleY - width / 2, right, kMiddleY + width / 2,
                kPanelBackground, nullptr, 1, 1);
  }
}

void DrawVessels(const ShellState* shell, CanvasSharing sharing) {
  const int32_t top = static_cast<int32_t>(kMiddleY - shell->panelWidth / 2);
  const int32_t size = static_cast<int32_t>(shell->panelWidth);
  int32_t left[kMaxVessels];
  for (int32_t i = 0; i < shell->vesselCount; ++i) {
    left[i] = static_cast<int32_t>(shell->panelX[i]);
    if (sharing == CanvasSharing::OneVesselAtATime)
      DrawVessel(&shell->vessels[i], left[i], top, size);
  }
  if (sharing == CanvasSharing::Shared)
    DrawVesselRow(shell->vessels, shell->vesselCount, left, top, size);
}

void DrawScoreLine(const ShellState* shell) {
  char text[32];
  std::snprintf(text, sizeof text, "SCORE %3d", shell->scoreSum);
  GfxDrawText(440, 680, shell->gameOverLatch ? kRed : kWhite, text);
}

}  // namespace

void ComposeScreen(const ShellState* shell, const HistoryStrip* strip, CanvasSharing sharing) {
  GfxSetRenderTarget(BackBufferSurface);
  DrawHistoryStrip(strip);
  DrawPanelBackgrounds(shell);
  DrawVessels(shell, sharing);
  if (shell->vessels[0].frame < 0) {
    GfxDrawText(440, 352, kWhite, "TOLVARENK");
    GfxDrawText(384, 400, kWhite, kCreditLine);
  }
  DrawScoreLine(shell);
  if (shell->paused) GfxDrawBanner(kBannerColour);
}

}  // namespace tolv
