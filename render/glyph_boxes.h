#pragma once

#include <cstdint>

#include "render/gfx.h"

namespace tolv {

// The part of each of the font's 256 glyph cells that holds any colour. A texel without
// alpha blends to nothing, so a glyph drawn over only that part leaves every pixel as the
// whole cell would, at a fraction of the software rasterizer's work.

struct GlyphBox {
  int32_t left;  // pixels of the 16 x 16 cell; right and bottom one past the last
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// Measures the boxes in the font's picture. Only a picture of 256 x 256 texels, one texel to
// a pixel, is measured; any other, or none, leaves every cell whole.
void MeasureGlyphBoxes(const GfxImage* font);

// The cell's box; a cell outside the font's 256 is whole. Empty when right <= left.
GlyphBox GlyphBoxOf(int32_t cell);

}  // namespace tolv
