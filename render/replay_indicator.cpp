/*
 * Draws a watched replay's speed, frame number and progress bar as a fixed column of rows, and
 * nothing when no replay is being watched. It works only from the viewer state passed in and keeps
 * none between calls.
 */
#include "render/replay_indicator.h"

#include <cstdio>

#include "render/gfx.h"

namespace tolv {

namespace {

constexpr uint32_t kTextColour = 0xFFFFFFFF;
constexpr uint32_t kHeldColour = 0xFFFFC040;
constexpr uint32_t kBarBack = 0x60FFFFFF;
constexpr uint32_t kBarFront = 0xFFFFFFFF;
constexpr int32_t kLeft = 16;
constexpr int32_t kTop = 16;
constexpr int32_t kLine = kGlyphSize + 4;
constexpr float kBarWidth = 208.0f;  // thirteen glyphs
constexpr float kBarHeight = 4.0f;

// speed is a power of two: 2 gives "4X", 0 gives "1X", -2 gives "1/4X". The top setting is tested
// first, so it is never used as a shift.
void SpeedText(int32_t speed, char* text, size_t size) {
  if (speed >= kViewerAsFastAsPossible) {
    std::snprintf(text, size, "FASTEST");
  } else if (speed >= 0) {
    std::snprintf(text, size, "%dX", 1 << speed);
  } else {
    std::snprintf(text, size, "1/%dX", 1 << -speed);
  }
}

}  // namespace

void DrawReplayIndicator(const ViewerState* viewer) {
  if (viewer == nullptr || !viewer->watching) return;
  char speed[16];
  SpeedText(viewer->speed, speed, sizeof speed);
  char line[48];
  std::snprintf(line, sizeof line, "REPLAY %s", speed);
  GfxDrawText(kLeft, kTop, kTextColour, line);
  std::snprintf(line, sizeof line, "FRAME %d", viewer->frame < 0 ? 0 : viewer->frame);
  GfxDrawText(kLeft, kTop + kLine, kTextColour, line);
  if (viewer->paused) GfxDrawText(kLeft, kTop + 2 * kLine, kHeldColour, "HELD");
  const float x = static_cast<float>(kLeft);
  // The HELD row stays reserved when not paused, so the bar never jumps.
  const float y = static_cast<float>(kTop + 3 * kLine);
  // Frames count from zero: frame 0 of 4 fills 52 of the 208 units, frame 3 all. Without a
  // positive end the bar is full, which avoids dividing by zero.
  const float done = viewer->end > 0 ? static_cast<float>(viewer->frame + 1) / viewer->end : 1.0f;
  GfxDrawQuad(x, y, x + kBarWidth, y + kBarHeight, kBarBack, nullptr, 1, 1);
  GfxDrawQuad(x, y, x + kBarWidth * (done < 1.0f ? done : 1.0f), y + kBarHeight, kBarFront, nullptr,
              1, 1);
}

}  // namespace tolv
