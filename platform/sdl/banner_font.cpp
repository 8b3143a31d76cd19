/*
 * Asks the lookup for a sans face and renders the banner from the path it writes.
 */
#include "platform/sdl/banner_font.h"

namespace tolv {

namespace {

constexpr int kPathCapacity = 4096;

}  // namespace

bool MakeBanner(FaceLookup lookup, BannerImage* image) {
  *image = BannerImage{};
  char path[kPathCapacity];
  if (!lookup("sans", path, sizeof path)) return false;
  return RenderBannerImage(path, image);
}

}  // namespace tolv
