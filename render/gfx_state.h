#pragma once

#include "render/raster.h"

namespace tolv {

// What the primitives draw into: the current target cut to its scissor, and the current
// blend factors (gfx_device.cpp).
RasterTarget CurrentRasterTarget();
RasterBlend CurrentRasterBlend();

}  // namespace tolv
