/*
 * Supplies the pause banner by decoding the picture bytes compiled into the program; the lookup is
 * ignored, and a failed decode is reported on standard error and leaves made false.
 */
#include <cstdio>

#include "platform/embedded_assets.h"
#include "platform/sdl/banner_picture.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/sdl_window.h"

namespace tolv {

Banner MakeBannerPicture(FaceLookup) {
  Banner banner{};
  FontFault fault;
  banner.read = DecodeImage(kBannerTga, kBannerTgaSize, &fault);
  banner.made = banner.read != nullptr;
  if (banner.made) {
    banner.image = LockImage(banner.read);
  } else {
    std::fprintf(stderr, "%s: the banner compiled in: %s; the pause shows no banner\n",
                 SdlProgramName(), fault.reason);
  }
  return banner;
}

void FreeBanner(Banner* banner) {
  // Reached with a null read when decoding failed.
  ReleaseImage(banner->read);
  *banner = Banner{};
}

}  // namespace tolv
