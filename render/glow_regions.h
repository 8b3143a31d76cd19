#pragma once

#include <cstdint>

#include "session/session_state.h"

namespace tolv {

// Where each of a row of vessels draws its centre lines in the outline map: small panels,
// side by side in cells, as many to a pass as fit. Larger panels are drawn line by line:
// their long lines, where cut at the panel's top or left edge, are now and then drawn a
// pixel apart from the same lines uncut and shifted, and they are few enough to draw.
//
// The glow of a pixel is read from the map up to two pixels away, so a cell holds its
// panel with two more pixels on every side: the panel's lines are drawn two pixels right
// of and below the cell's corner. Lines reach the map as they would reach the canvas's
// corner, shifted by whole pixels (see vessel_regions.h), which keeps every bit of a
// coordinate only below 256 pixels in a cell away from the corner.

constexpr int32_t kGlowReach = 2;
constexpr int32_t kLineByLine = -1;

// The lowest and highest x and y of the points a vessel draws, at panel scale.
struct DrawnExtent {
  float lowX;
  float lowY;
  float highX;
  float highY;
};

struct GlowRegion {
  int32_t pass;  // kLineByLine, or 0 ..
  int32_t x;     // the cell's top-left corner in the map
  int32_t y;
};

struct GlowPlan {
  int32_t passes;
  GlowRegion region[kMaxVessels];
};

// Cells in slot order, each vessel in the next cell it fits in, a pass more when none of
// the pass is left; a vessel too large for a cell even at the map's corner, or reaching
// too far for the map, is drawn line by line. An extent that is not a number fits nowhere.
GlowPlan PlanGlowRegions(const DrawnExtent* extents, int32_t count, int32_t size);

}  // namespace tolv
