#pragma once

#include <cstdint>

#include "render/vessel_renderer.h"
#include "session/session_state.h"

namespace tolv {

// Where each of a row of vessels is drawn in the shared canvas. Small panels share it: a
// pass draws several vessels side by side into regions of the canvas and then adds them
// all onto the screen, so the canvas changes hands once per pass instead of once per
// vessel.
//
// A region is drawn exactly as the canvas's top-left corner would be: the same vertices,
// shifted by whole pixels only after they are in pixels. The shift keeps every bit of a
// coordinate only while the result stays below 256, so every point a vessel draws (glow
// included) must land inside the canvas's top-left 256 x 256 pixels; a vessel that would
// reach past it is drawn on its own.

constexpr int32_t kOwnPass = -1;  // drawn on its own at the canvas's corner

struct VesselRegion {
  int32_t pass;  // kOwnPass, or 0 ..
  int32_t x;     // the region's top-left corner in the canvas
  int32_t y;
};

struct RegionPlan {
  int32_t passes;  // shared passes, before the vessels drawn on their own
  VesselRegion region[kMaxVessels];
};

// Shared regions in slot order, size x size each, as many to a pass as fit.
RegionPlan PlanVesselRegions(const OutlineExtent* extents, int32_t count, int32_t size);

}  // namespace tolv
