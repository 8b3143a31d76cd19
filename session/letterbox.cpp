#include "session/letterbox.h"

#include <algorithm>
#include <cmath>

#include "session/screen_area.h"

namespace tolv {

namespace {

// Outside the picture the scaled position is pinned within a signed 16-bit range before it
// is read as unsigned: a far position in a small picture would otherwise wrap back onto it.
constexpr double kNearestBefore = -32768.0;  // reads as 0x8000..0xFFFF: hits nothing
constexpr double kFurthestAfter = 32767.0;

int32_t MapAxis(int32_t position, int32_t start, int32_t length, int32_t pictureLength) {
  if (length <= 0) return 0xFFFF;
  const double offset = static_cast<double>(int64_t{position} - start);
  double scaled = std::floor(offset * static_cast<double>(pictureLength) / length);
  scaled = std::clamp(scaled, kNearestBefore, kFurthestAfter);
  return static_cast<int32_t>(static_cast<int64_t>(scaled) & 0xFFFF);
}

}  // namespace

Letterbox FitLetterbox(int32_t windowWidth, int32_t windowHeight) {
  double scale =
      std::min(windowWidth / double{kScreenWidth}, windowHeight / double{kScreenHeight});
  scale = std::max(scale, 0.0);
  Letterbox box;
  box.width = static_cast<int32_t>(std::lround(kScreenWidth * scale));
  box.height = static_cast<int32_t>(std::lround(kScreenHeight * scale));
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

int32_t DrawingAreaX(const Letterbox& box, int32_t windowX) {
  return MapAxis(windowX, box.x, box.width, kScreenWidth);
}

int32_t DrawingAreaY(const Letterbox& box, int32_t windowY) {
  return MapAxis(windowY, box.y, box.height, kScreenHeight);
}

}  // namespace tolv
