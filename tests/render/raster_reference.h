#pragma once

#include <cstdint>

#include "render/raster.h"
#include "render/raster_stages.h"

namespace tolv::reference {

// What each primitive paints, worked out the plainest way: every pixel of its box tested
// against every edge, every texel looked up on its own, every channel blended by its two
// factors. Where primitives land comes from the drawing's own first stage (raster_stages.h);
// this is what the drawing's fast runs of pixels are held to.

// x * a / 255 at eight bits, rounded as the blending rounds it.
uint32_t Scale(uint32_t channel, uint32_t alpha);

// One fragment met with the target, channel by channel.
uint32_t Blend(uint32_t target, uint32_t fragment, RasterBlend blend);

// texel x colour, each channel rounded to the nearest: (2 t + 255) / 510 of t = texel x colour.
uint32_t Modulate(uint32_t texel, uint32_t colour);

void FillQuad(const RasterTarget& target, const RasterQuad& quad, uint32_t colour,
              RasterBlend blend);
void FillRect(const RasterTarget& target, const RasterRectPlace& place, uint32_t colour,
              const RasterImage* texture, RasterBlend blend);
void FillBox(const RasterTarget& target, uint32_t colour);

}  // namespace tolv::reference
