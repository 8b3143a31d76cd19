/*
 * Paints one pixel at a time with no special case for opaque, clear or untextured runs. FillQuad
 * and FillRect settle a fragment for each covered pixel and pass it to Blend, which weighs the
 * channels with Scale; FillBox stores its colour unblended. PixelAt checks no bounds, so the pixel
 * ranges handed in must lie within the picture.
 */
#include "tests/render/raster_reference.h"

#include <cmath>

namespace tolv::reference {

namespace {

// What a factor multiplies by, out of 255, for a fragment of that alpha.
uint32_t FactorOf(RasterFactor factor, uint32_t alpha) {
  const uint32_t byFactor[] = {0, 255, alpha, 255 - alpha};  // RasterFactor's order
  return byFactor[static_cast<int32_t>(factor)];
}

uint32_t& PixelAt(const RasterTarget& target, int32_t x, int32_t y) {
  return target.image.pixels[static_cast<int64_t>(y) * target.image.rowPixels + x];
}

int32_t Wrapped(double coordinate, int32_t size) {
  // Floor, not truncation, keeps the steps even below zero, and the remainder takes the sign of
  // its dividend, so it may need size added. At size 64, -0.25 gives -16 and then 48, while 1.0
  // comes round to 0.
  const int64_t i = static_cast<int64_t>(std::floor(coordinate * size)) % size;
  return static_cast<int32_t>(i < 0 ? i + size : i);
}

}  // namespace

uint32_t Scale(uint32_t channel, uint32_t alpha) {
  const uint32_t t = channel * alpha;
  // Adding t >> 8 makes up for dividing by 256 instead of 255: 255 by 255 gives (65025 + 254 +
  // 128) >> 8 = 255. A factor of 255 thus keeps a channel as it is, and 0 clears it.
  return (t + (t >> 8) + 128) >> 8;
}

uint32_t Blend(uint32_t target, uint32_t fragment, RasterBlend blend) {
  const uint32_t alpha = fragment >> 24;
  const uint32_t source = FactorOf(blend.source, alpha);
  const uint32_t destination = FactorOf(blend.destination, alpha);
  uint32_t result = 0;
  // The top byte goes through the same factors, so the target's alpha is blended like a colour.
  for (int32_t shift = 0; shift < 32; shift += 8) {
    uint32_t sum =
        Scale((fragment >> shift) & 0xFF, source) + Scale((target >> shift) & 0xFF, destination);
    // Without the cap, 200 + 100 would carry into the next channel.
    if (sum > 0xFF) sum = 0xFF;
    result |= sum << shift;
  }
  return result;
}

uint32_t Modulate(uint32_t texel, uint32_t colour) {
  uint32_t result = 0;
  for (int32_t shift = 0; shift < 32; shift += 8) {
    const uint32_t t = ((texel >> shift) & 0xFF) * ((colour >> shift) & 0xFF);
    // White leaves a texel unchanged, as (510 c + 255) / 510 is c. 128 by 128 gives 33023 / 510,
    // so 64.
    result |= ((2 * t + 255) / 510) << shift;
  }
  return result;
}

void FillQuad(const RasterTarget& target, const RasterQuad& quad, uint32_t colour,
              RasterBlend blend) {
  RasterEdge edges[4];
  for (int32_t i = 0; i < 4; ++i) edges[i] = EdgeOf(quad, i);
  const RasterBox pixels = QuadPixels(quad, target.box);
  for (int32_t y = pixels.top; y < pixels.bottom; ++y) {
    for (int32_t x = pixels.left; x < pixels.right; ++x) {
      bool inside = true;
      // Inside means above zero for all four edges. Exactly zero is outside, so this loop has no
      // tie rule beyond what EdgeOf put into c.
      for (const RasterEdge& e : edges) inside = inside && e.c - e.dcdx * x + e.dcdy * y > 0;
      if (inside) PixelAt(target, x, y) = Blend(PixelAt(target, x, y), colour, blend);
    }
  }
}

void FillRect(const RasterTarget& target, const RasterRectPlace& place, uint32_t colour,
              const RasterImage* texture, RasterBlend blend) {
  for (int32_t y = place.pixels.top; y < place.pixels.bottom; ++y) {
    for (int32_t x = place.pixels.left; x < place.pixels.right; ++x) {
      uint32_t fragment = colour;
      if (texture != nullptr) {
        // Samples at the pixel's centre, measured from wx0 and not from the first pixel drawn, so
        // a clipped rectangle keeps its texture in place. Working each pixel out afresh lets no
        // rounding pile up along a row.
        const double u = place.uL + (x + 0.5 - place.wx0) * place.du;
        const double v = place.vT + (y + 0.5 - place.wy0) * place.dv;
        const int32_t column = Wrapped(u, texture->width);
        const int32_t row = Wrapped(v, texture->height);
        fragment = Modulate(
            texture->pixels[static_cast<int64_t>(row) * texture->rowPixels + column], colour);
      }
      PixelAt(target, x, y) = Blend(PixelAt(target, x, y), fragment, blend);
    }
  }
}

void FillBox(const RasterTarget& target, uint32_t colour) {
  for (int32_t y = target.box.top; y < target.box.bottom; ++y)
    for (int32_t x = target.box.left; x < target.box.right; ++x) PixelAt(target, x, y) = colour;
}

}  // namespace tolv::reference
