#pragma once

#include <cstdint>

#include "render/raster.h"

namespace tolv {

// The rasterizer's two stages, which raster.cpp joins into its primitives: where a primitive
// lands, worked out in the software GL's own single-precision steps, then the pixels it
// covers, blended in. Apart, so that the drawing's checks can paint what a primitive covers
// their own way and compare.

// A position along one axis of a target of that size, as the vertex stage and the viewport
// place it: clip = position * 2 / size - 1, then window = clip * size / 2 + size / 2
// with one rounding, as the rasterizer fuses it.
struct RasterPlaced {
  float clip;
  float window;
};
RasterPlaced PlaceOnAxis(float position, float size);

// A line's parallelogram: corners in 1/256 of a pixel, pixel centres at whole numbers, each
// edge from one corner to the next.
struct RasterQuad {
  int32_t x[4];
  int32_t y[4];
};

// The parallelogram of the line from (x0, y0) to (x1, y1) in the target's window coordinates,
// cut where the viewport ends and its ends moved by the diamond-exit rule, in the image's
// pixels; false when nothing of it is left.
bool PlaceLine(const RasterTarget& target, float x0, float y0, float x1, float y1,
               RasterQuad* quad);

// A pixel (px, py) is inside the quad when, for each edge from corner i to corner j,
// c - dcdx * px + dcdy * py > 0 (dcdx = yi - yj, dcdy = xi - xj, both in whole pixels), c
// one greater where the top-left rule keeps the pixel centres on that edge.
struct RasterEdge {
  int64_t c;
  int64_t dcdx;
  int64_t dcdy;
};
RasterEdge EdgeOf(const RasterQuad& quad, int32_t i);

// The quad's bounding box in pixels, cut to the target's box (empty when they miss).
RasterBox QuadPixels(const RasterQuad& quad, const RasterBox& box);

// colour blended into every pixel of the target's box inside the quad.
void FillQuad(const RasterTarget& target, const RasterQuad& quad, uint32_t colour,
              RasterBlend blend);

// The pixels a rectangle covers, already within the target's box, and what each samples: the
// centre of pixel (px, py) reads u = uL + (px + 0.5 - wx0) * du, v = vT + (py + 0.5 - wy0) * dv
// in double precision, texel column floor(u x width) and row floor(v x height), wrapped.
struct RasterRectPlace {
  RasterBox pixels;
  double uL;
  double vT;
  double wx0;
  double wy0;
  double du;
  double dv;
};

// Where the rectangle with corners (x0, y0), (x1, y1) and texture coordinates (uL, vT),
// (uR, vB) lands; false when it covers no pixel of the box.
bool PlaceRect(const RasterTarget& target, float x0, float y0, float x1, float y1, float uL,
               float vT, float uR, float vB, RasterRectPlace* place);

// The placed rectangle blended in: texel x colour when texture is given, colour alone
// otherwise.
void FillRect(const RasterTarget& target, const RasterRectPlace& place, uint32_t colour,
              const RasterImage* texture, RasterBlend blend);

// Every pixel of the target's box set to colour.
void FillBox(const RasterTarget& target, uint32_t colour);

}  // namespace tolv
