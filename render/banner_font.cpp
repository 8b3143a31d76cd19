/*
 * Finds the sans face through the lookup, renders the banner into a temporary picture in memory
 * and uploads that as the texture, freeing the picture whether or not the upload succeeds.
 */
#include "render/banner_font.h"

#include "render/banner_image.h"
#include "render/gfx_textures.h"

namespace {

constexpr int kPathCapacity = 4096;

}  // namespace

bool MakeBanner(FaceLookup lookup, GfxBanner* banner) {
  char path[kPathCapacity];
  if (!lookup("sans", path, sizeof path)) return false;
  BannerImage image;
  if (!RenderBannerImage(path, &image)) return false;
  bool made = CreateImageTexture(&banner->texture, image.width, image.height, image.pixels, 0);
  FreeBannerImage(&image);
  if (!made) DestroyTexture(&banner->texture);
  return made;
}
