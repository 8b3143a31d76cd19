#pragma once

#include <cstdint>

namespace tolv {

// The rasterizer every picture is drawn with: one-pixel lines and axis-aligned rectangles,
// plain or sampled from a picture with the nearest texel, blended at eight bits a channel
// into a picture in memory. Its rules are those the game's pictures were first drawn with
// (a GL's software rasterizer): positions go through the same single-precision steps
// into window coordinates, are cut at the target's edges, snapped to 1/256 of a pixel and
// filled by a top-left rule; lines follow the diamond-exit rule and leave out their end
// pixel. Everything is IEEE basic arithmetic, so every machine draws the same bytes.

// Words 0xAARRGGBB, row 0 at the top, rowPixels words apart.
struct RasterImage {
  uint32_t* pixels;
  int32_t width;
  int32_t height;
  int32_t rowPixels;
};

// Where pixels may be written: left <= x < right, top <= y < bottom, within the target.
struct RasterBox {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// How a fragment meets the target, all four channels alike: fragment x source factor +
// target x destination factor, each product rounded at eight bits, the sum saturated. The
// game draws over the target by the fragment's alpha (source alpha, inverse source alpha),
// adds (one, one) and copies (one, zero).
enum class RasterFactor { Zero, One, SourceAlpha, InverseSourceAlpha };
struct RasterBlend {
  RasterFactor source;
  RasterFactor destination;
};
constexpr RasterBlend kRasterOver{RasterFactor::SourceAlpha, RasterFactor::InverseSourceAlpha};
constexpr RasterBlend kRasterAdd{RasterFactor::One, RasterFactor::One};
constexpr RasterBlend kRasterCopy{RasterFactor::One, RasterFactor::Zero};

// A target: the image drawn into and the part of it that may change. Positions are pixels
// of the whole image (its size is what positions are mapped by), x right, y down.
struct RasterTarget {
  RasterImage image;
  RasterBox box;
};

RasterBox WholeImage(const RasterImage& image);

// A line from (x0, y0) to (x1, y1) in window coordinates of the target, whose pixel
// centres lie at half-integers; the end pixel is left out.
void RasterLine(const RasterTarget& target, float x0, float y0, float x1, float y1, uint32_t colour,
                RasterBlend blend);

// The rectangle with corners (x0, y0) and (x1, y1), its texture coordinates (uL, vT) at
// (x0, y0) and (uR, vB) at (x1, y1); texel x colour when texture is given (wrapping,
// nearest texel), the colour alone otherwise. One axis reversed turns it away: nothing
// is drawn.
void RasterRect(const RasterTarget& target, float x0, float y0, float x1, float y1, uint32_t colour,
                const RasterImage* texture, float uL, float vT, float uR, float vB,
                RasterBlend blend);

// Every pixel of the box set to colour.
void RasterFill(const RasterTarget& target, uint32_t colour);

// One channel x alpha / 255 at eight bits, rounded as the blending rounds it.
uint32_t RasterScale(uint32_t channel, uint32_t alpha);

}  // namespace tolv
