#pragma once

#include "platform/sdl/banner_image.h"
#include "platform/sdl/font_sources.h"

namespace tolv {

// Renders "PAUSE" in the system's default sans face (found by lookup) into image, to be
// freed with FreeBannerImage. False, with nothing held, when the lookup finds no face or
// the face cannot be opened.
bool MakeBanner(FaceLookup lookup, BannerImage* image);

}  // namespace tolv
