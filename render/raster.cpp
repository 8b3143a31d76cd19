/*
 * Joins the two halves of drawing: a shape is first placed on the target's pixel grid, then filled
 * only if placing reports something left to draw.
 */
#include "render/raster.h"

#include "render/raster_stages.h"

namespace tolv {

RasterBox WholeImage(const RasterImage& image) {
  return RasterBox{0, 0, image.width, image.height};
}

uint32_t RasterScale(uint32_t channel, uint32_t alpha) {
  const uint32_t t = channel * alpha;
  // Full alpha keeps a channel: 128 x 255 is 32640, plus 127 plus 128 is 32895, shifted down to
  // 128.
  return (t + (t >> 8) + 128) >> 8;
}

void RasterLine(const RasterTarget& target, float x0, float y0, float x1, float y1, uint32_t colour,
                RasterBlend blend) {
  RasterQuad quad;
  // A false return can leave quad unset, so it must not be filled then.
  if (PlaceLine(target, x0, y0, x1, y1, &quad)) FillQuad(target, quad, colour, blend);
}

void RasterRect(const RasterTarget& target, float x0, float y0, float x1, float y1, uint32_t colour,
                const RasterImage* texture, float uL, float vT, float uR, float vB,
                RasterBlend blend) {
  RasterRectPlace place;
  if (PlaceRect(target, x0, y0, x1, y1, uL, vT, uR, vB, &place))
    FillRect(target, place, colour, texture, blend);
}

void RasterFill(const RasterTarget& target, uint32_t colour) {
  FillBox(target, colour);
}

}  // namespace tolv
