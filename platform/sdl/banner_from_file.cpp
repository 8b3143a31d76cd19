/*
 * Takes the pause banner from banner.tga; when the load gives null, made stays false and image
 * empty.
 */
#include "platform/sdl/banner_picture.h"
#include "platform/sdl/font_texture.h"

Banner MakeBannerPicture(FaceLookup) {
  Banner banner{};
  banner.read = LoadImageBesideProgram("banner.tga");
  banner.made = banner.read != nullptr;
  if (banner.made) banner.image = LockImage(banner.read);
  return banner;
}

void FreeBanner(Banner* banner) {
  ReleaseImage(banner->read);
  *banner = Banner{};
}
