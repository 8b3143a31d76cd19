/*
 * Fits the picture into a window at its own proportions, centred, and maps window positions back
 * to picture positions through the resulting box.
 */
#include "render/letterbox.h"

#include <algorithm>
#include <cmath>

#include "render/gfx.h"

namespace {

int32_t MapAxis(int32_t position, int32_t start, int32_t length, int32_t pictureLength) {
  if (length <= 0) return 0xFFFF;
  // Floors rather than truncates: in a box twice the picture's length, the pixel just before it
  // scales to -0.5, floors to -1 and is masked to 0xFFFF, where truncation would give 0, a
  // position inside.
  double scaled = std::floor((position - start) * static_cast<double>(pictureLength) / length);
  return static_cast<int32_t>(static_cast<int64_t>(scaled) & 0xFFFF);
}

}  // namespace

Letterbox FitLetterbox(int32_t windowWidth, int32_t windowHeight) {
  double scale =
      std::min(windowWidth / double{kBackBufferWidth}, windowHeight / double{kBackBufferHeight});
  scale = std::max(scale, 0.0);
  Letterbox box;
  box.width = static_cast<int32_t>(std::lround(kBackBufferWidth * scale));
  box.height = static_cast<int32_t>(std::lround(kBackBufferHeight * scale));
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

int32_t DrawingAreaX(const Letterbox& box, int32_t windowX) {
  return MapAxis(windowX, box.x, box.width, kBackBufferWidth);
}

int32_t DrawingAreaY(const Letterbox& box, int32_t windowY) {
  return MapAxis(windowY, box.y, box.height, kBackBufferHeight);
}
