/*
 * Composes a frame from back to front in one fixed order, ending with the banner so that it lies
 * over the rest. The background and vessel passes both derive their squares from panelX and
 * panelWidth around kMiddleY, so the two stay aligned while panels glide.
 */
#include "render/screen.h"

#include <cstdio>

#include "render/gfx.h"
#include "render/vessel_renderer.h"

namespace tolv {

const char kCreditLine[17] = "BY THE TOLV CREW";

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kPanelBackground = 0x2F00FF00;
constexpr uint32_t kBannerColour = 0x3FFFFFFF;
constexpr float kMiddleY = static_cast<float>(kScreenMiddleY);

void DrawPanelBackgrounds(const SessionState* session) {
  const float width = session->panelWidth;
  for (int32_t t = 0; t < session->vesselCount; ++t) {
    // Both terms lose their fraction before the sum, as DrawVessel's arguments do, so background
    // and vessel end at the same pixel: 100.6 and 50.7 give 150, not 151.
    float right =
        static_cast<float>(static_cast<int32_t>(session->panelX[t]) + static_cast<int32_t>(width));
    // Panels overlapping while they glide do not double their background.
    if (t + 1 < session->vesselCount && right > static_cast<int32_t>(session->panelX[t + 1]))
      right = session->panelX[t + 1];
    GfxDrawQuad(session->panelX[t], kMiddleY - width / 2, right, kMiddleY + width / 2,
                kPanelBackground, nullptr, 1, 1);
  }
}

void DrawVessels(const SessionState* session) {
  const int32_t top = static_cast<int32_t>(kMiddleY - session->panelWidth / 2);
  const int32_t size = static_cast<int32_t>(session->panelWidth);
  for (int32_t i = 0; i < session->vesselCount; ++i)
    DrawVessel(&session->vessels[i], static_cast<int32_t>(session->panelX[i]), top, size);
}

void DrawScoreLine(const SessionState* session) {
  char text[32];
  std::snprintf(text, sizeof text, "SCORE %3d", session->scoreSum);
  GfxDrawText(440, 680, session->gameOverLatch ? kRed : kWhite, text);
}

}  // namespace

void ComposeScreen(const SessionState* session, const HistoryStrip* strip) {
  GfxSetRenderTarget(BackBufferSurface);
  DrawHistoryStrip(strip);
  DrawPanelBackgrounds(session);
  DrawVessels(session);
  if (session->vessels[0].frame < 0) {
    // Nine and sixteen characters, at 16 pixels each, share the centre 512: 440 + 72 and 384 +
    // 128.
    GfxDrawText(440, 352, kWhite, "TOLVARENK");
    GfxDrawText(384, 400, kWhite, kCreditLine);
  }
  DrawScoreLine(session);
  if (session->paused) GfxDrawBanner(kBannerColour);
}

}  // namespace tolv
