#include "render/glow_regions.h"

namespace tolv {

namespace {

constexpr float kExactLimit = 256.0f;  // shifted cells keep every bit below this
constexpr float kPointReach = 1.0f;    // a line's end lies half a pixel past its point
// Far to the left of or above the panel, lines are no longer drawn alike when shifted.
constexpr float kLowest = -64.0f + kGlowReach;

// Whether the last map pixel a line of the vessel reaches lies below the limit.
bool Fits(const DrawnExtent& e, int32_t x, int32_t y) {
  const float reach = static_cast<float>(kGlowReach) + kPointReach;
  return static_cast<float>(x + kGlowReach) + e.highX + reach < kExactLimit &&
         static_cast<float>(y + kGlowReach) + e.highY + reach < kExactLimit;
}

}  // namespace

GlowPlan PlanGlowRegions(const DrawnExtent* extents, int32_t count, int32_t size) {
  GlowPlan plan{};
  const int32_t pitch = size + 2 * kGlowReach;
  const DrawnExtent inField{0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)};
  int32_t across = 0;
  while (size > 0 && Fits(inField, across * pitch, 0)) ++across;
  const int32_t perPass = across * across;
  int32_t pass = 0;
  int32_t next = 0;  // the next free cell of the pass
  for (int32_t i = 0; i < count && i < kMaxVessels; ++i) {
    plan.region[i] = GlowRegion{kLineByLine, 0, 0};
    const DrawnExtent& e = extents[i];
    // One vessel to a cell row gains nothing over drawing it line by line.
    if (across < 2 || !(e.lowX >= kLowest && e.lowY >= kLowest) || !Fits(e, 0, 0)) continue;
    for (;; ++next) {
      if (next == perPass) {
        ++pass;
        next = 0;
      }
      const int32_t x = next % across * pitch;
      const int32_t y = next / across * pitch;
      if (!Fits(e, x, y)) continue;
      plan.region[i] = GlowRegion{pass, x, y};
      plan.passes = pass + 1;
      ++next;
      break;
    }
  }
  return plan;
}

}  // namespace tolv
