/*
 * Renders the pause banner at start in the face the lookup finds for "sans".
 */
#include "platform/sdl/banner_picture.h"
#include "platform/sdl/face_lookup.h"

namespace tolv {

namespace {

constexpr int kPathCapacity = 4096;

}  // namespace

Banner MakeBannerPicture(FaceLookup lookup) {
  Banner banner{};
  char path[kPathCapacity];
  if (!(lookup != nullptr ? lookup : FindFaceWithFontconfig)("sans", path, sizeof path))
    return banner;
  banner.made = RenderBannerImage(path, &banner.rendered);
  // Borrows the pixels rendered owns, so image ends with FreeBanner; after a failed render it is
  // null with zero size.
  banner.image = GfxImage{banner.rendered.pixels, banner.rendered.width, banner.rendered.height, 0};
  return banner;
}

void FreeBanner(Banner* banner) {
  FreeBannerImage(&banner->rendered);
  *banner = Banner{};
}

}  // namespace tolv
