#pragma once

#include <SDL.h>

#include "platform/sdl/banner_image.h"
#include "platform/sdl/font_sources.h"
#include "render/gfx.h"

namespace tolv {

// The pause banner's picture for the drawing, from wherever this build takes it: rendered
// at start in the system's default sans face (found by lookup; nullptr: fontconfig), or,
// where the system's faces are not asked (Windows), the picture made at build time and
// compiled in.
struct Banner {
  bool made;  // false: no banner
  GfxImage image;
  BannerImage rendered;  // the pixels, when rendered
  SDL_Surface* read;     // the pixels, when decoded from the picture compiled in
};

Banner MakeBannerPicture(FaceLookup lookup);
void FreeBanner(Banner* banner);

}  // namespace tolv
