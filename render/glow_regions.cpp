#include "render/glow_regions.h"

namespace {

constexpr float kExactLimit = 256.0f;  // shifted cells keep every bit below this
constexpr float kPointReach = 1.0f;    // a line's end lies half a pixel past its point
// Far to the left of or above the panel, lines are no longer drawn alike when shifted.
constexpr float kLowest = -64.0f + kGlowReach;

// Whether the last map pixel a glow of the panel is read from lies below the limit.
bool FitsBelow(const OutlineExtent& extent, int32_t corner, float limit) {
  return static_cast<float>(corner + 2 * kGlowReach) + extent.high + kPointReach < limit;
}

}  // namespace

GlowPlan PlanGlowRegions(const OutlineExtent* extents, int32_t count, int32_t size) {
  GlowPlan plan{};
  const int32_t pitch = size + 2 * kGlowReach;
  const OutlineExtent inField{0.0f, static_cast<float>(size)};
  int32_t across = 0;
  while (size > 0 && FitsBelow(inField, across * pitch, kExactLimit)) ++across;
  const int32_t perPass = across * across;
  int32_t shared = 0;
  for (int32_t i = 0; i < count && i < kMaxVessels; ++i) {
    plan.region[i] = GlowRegion{kLineByLine, 0, 0};
    if (!(extents[i].low >= kLowest)) continue;  // not a number lies nowhere
    if (across >= 2) {
      const int32_t inPass = shared % perPass;
      const int32_t x = inPass % across * pitch;
      const int32_t y = inPass / across * pitch;
      if (FitsBelow(extents[i], x > y ? x : y, kExactLimit)) {
        plan.region[i] = GlowRegion{shared / perPass, x, y};
        ++shared;
        continue;
      }
    }
  }
  plan.passes = shared == 0 ? 0 : (shared - 1) / perPass + 1;
  return plan;
}
