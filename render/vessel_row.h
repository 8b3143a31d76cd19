#pragma once

#include <cstdint>

#include "game/vessel.h"

namespace tolv {

// Draws count vessels side by side, vessel i in the size x size panel at (left[i], top),
// exactly as DrawVessel on each in turn would, but with small panels sharing the canvas
// (see vessel_regions.h). Leaves the back buffer as the target and the blend at source
// alpha / inverse source alpha.
void DrawVesselRow(const GameVessel* vessels, int32_t count, const int32_t* left, int32_t top,
                   int32_t size);

}  // namespace tolv
