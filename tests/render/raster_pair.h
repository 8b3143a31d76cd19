#pragma once

#include <cstdint>

#include "render/raster.h"

namespace tolv::pair {

// Linked in place of render/raster.cpp, raster_pair.cpp draws every primitive twice: through
// the rasterizer's fast stages into the pictures the game draws, and through the reference
// into a shadow copy of each picture, taken the first time it is drawn into. Textures are read
// from the shadow of their picture where it has one.

// Forgets every shadow: each picture's next primitive takes a new copy.
void StartShadows();

// The words of the image that differ from its shadow; 0 for an image never drawn into.
int64_t DifferingWords(const RasterImage& image);

// The first word that differs (row-major index into the image), -1 for none.
int64_t FirstDifference(const RasterImage& image);

}  // namespace tolv::pair
