/*
 * Places each primitive once, then fills it twice: by the fast stages into the caller's picture
 * and by the reference into a shadow copy. DifferingWords and FirstDifference later compare the
 * two. The shadow is fetched before the fast fill, because a first copy taken afterwards would
 * already hold the fast result and hide a difference. The shadows are shared by all calls until
 * StartShadows clears them.
 */
#include "tests/render/raster_pair.h"

#include <cstring>
#include <vector>

#include "render/raster_stages.h"
#include "tests/render/raster_reference.h"

namespace tolv {

namespace pair {

namespace {

struct Shadow {
  // The key a shadow is found by. Only the address is compared, so a new picture at an old address
  // needs StartShadows first.
  const uint32_t* pixels;  // the picture's own
  std::vector<uint32_t> copy;
  // Its pixels point into copy's buffer, which stays put when the vector of shadows grows and
  // moves its elements.
  RasterImage image;  // the copy, laid out as the picture
};

std::vector<Shadow> shadows;

int64_t Words(const RasterImage& image) {
  // Counts whole rows by their stride, so words past the width are copied and compared too.
  return static_cast<int64_t>(image.height) * image.rowPixels;
}

Shadow* Find(const uint32_t* pixels) {
  for (Shadow& shadow : shadows)
    if (shadow.pixels == pixels) return &shadow;
  return nullptr;
}

RasterTarget ShadowTarget(const RasterTarget& target) {
  Shadow* shadow = Find(target.image.pixels);
  if (shadow == nullptr) {
    shadows.push_back(Shadow{target.image.pixels, {}, target.image});
    shadow = &shadows.back();
    // The whole picture is copied, not just the box, so both ways blend over the same earlier
    // content.
    shadow->copy.assign(target.image.pixels, target.image.pixels + Words(target.image));
    shadow->image.pixels = shadow->copy.data();
  }
  // The box comes from this call, as it may change between primitives while the shadow stays.
  return RasterTarget{shadow->image, target.box};
}

const RasterImage* ShadowTexture(const RasterImage* texture) {
  if (texture == nullptr) return nullptr;
  const Shadow* shadow = Find(texture->pixels);
  // A texture without a shadow has not been drawn into here, so both ways can read the same
  // pixels.
  return shadow != nullptr ? &shadow->image : texture;
}

}  // namespace

void StartShadows() {
  shadows.clear();
}

int64_t DifferingWords(const RasterImage& image) {
  const Shadow* shadow = Find(image.pixels);
  if (shadow == nullptr) return 0;
  int64_t differing = 0;
  for (int64_t i = 0; i < Words(image); ++i) differing += image.pixels[i] != shadow->copy[i];
  return differing;
}

int64_t FirstDifference(const RasterImage& image) {
  const Shadow* shadow = Find(image.pixels);
  if (shadow == nullptr) return -1;
  for (int64_t i = 0; i < Words(image); ++i)
    if (image.pixels[i] != shadow->copy[i]) return i;
  return -1;
}

}  // namespace pair

RasterBox WholeImage(const RasterImage& image) {
  return RasterBox{0, 0, image.width, image.height};
}

uint32_t RasterScale(uint32_t channel, uint32_t alpha) {
  return reference::Scale(channel, alpha);
}

void RasterLine(const RasterTarget& target, float x0, float y0, float x1, float y1, uint32_t colour,
                RasterBlend blend) {
  RasterQuad quad;
  // A line that places nowhere paints nothing and takes no shadow.
  if (!PlaceLine(target, x0, y0, x1, y1, &quad)) return;
  const RasterTarget shadow = pair::ShadowTarget(target);
  FillQuad(target, quad, colour, blend);
  reference::FillQuad(shadow, quad, colour, blend);
}

void RasterRect(const RasterTarget& target, float x0, float y0, float x1, float y1, uint32_t colour,
                const RasterImage* texture, float uL, float vT, float uR, float vB,
                RasterBlend blend) {
  RasterRectPlace place;
  if (!PlaceRect(target, x0, y0, x1, y1, uL, vT, uR, vB, &place)) return;
  const RasterTarget shadow = pair::ShadowTarget(target);
  // Looked up after ShadowTarget, which may grow the vector and would leave an earlier pointer
  // into it dangling.
  const RasterImage* shadowTexture = pair::ShadowTexture(texture);
  FillRect(target, place, colour, texture, blend);
  reference::FillRect(shadow, place, colour, shadowTexture, blend);
}

void RasterFill(const RasterTarget& target, uint32_t colour) {
  const RasterTarget shadow = pair::ShadowTarget(target);
  FillBox(target, colour);
  reference::FillBox(shadow, colour);
}

}  // namespace tolv
