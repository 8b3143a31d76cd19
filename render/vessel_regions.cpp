#include "render/vessel_regions.h"

namespace tolv {

namespace {

// Coordinates in the canvas keep all their bits below this, shifted or not.
constexpr float kExactLimit = 256.0f;
// Lines reach two pixels of glow and half a pixel beyond their points; one more pixel
// keeps clear of the limit whatever the rounding of the point itself.
constexpr float kReach = 3.5f;
// Vessels with points far to the left of or above the canvas are drawn on their own too.
constexpr float kLowestShared = -64.0f;

bool FitsAt(const OutlineExtent& extent, int32_t x, int32_t y) {
  const int32_t corner = x > y ? x : y;
  return extent.low - kReach >= kLowestShared &&
         static_cast<float>(corner) + extent.high + kReach < kExactLimit;
}

}  // namespace

RegionPlan PlanVesselRegions(const OutlineExtent* extents, int32_t count, int32_t size) {
  RegionPlan plan{};
  const int32_t across = size > 0 ? static_cast<int32_t>((kExactLimit - kReach) / size) : 0;
  const int32_t perPass = across * across;
  int32_t next = 0;  // the next free region, counted over all passes
  for (int32_t i = 0; i < count && i < kMaxVessels; ++i) {
    plan.region[i] = VesselRegion{kOwnPass, 0, 0};
    // One vessel to a pass gains nothing over drawing it on its own.
    if (across < 2) continue;
    const int32_t inPass = next % perPass;
    const int32_t x = inPass % across * size;
    const int32_t y = inPass / across * size;
    if (!FitsAt(extents[i], x, y)) continue;
    plan.region[i] = VesselRegion{next / perPass, x, y};
    ++next;
  }
  plan.passes = next == 0 ? 0 : (next - 1) / perPass + 1;
  return plan;
}

}  // namespace tolv
