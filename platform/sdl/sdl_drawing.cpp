/*
 * Gathers the font and the banner, lends them to GfxInit and frees them straight after, whether or
 * not it succeeded. The window must be open first, and a substitute font path or face lookup
 * counts only if set before PlatformStartDrawing.
 */
#include "platform/platform.h"
#include "platform/sdl/banner_picture.h"
#include "platform/sdl/font_picture.h"
#include "platform/sdl/font_sources.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/sdl_window.h"
#include "render/gfx.h"

namespace tolv {

namespace {

// Only the pointer is kept, so the caller's string must live until the drawing has started.
const char* fontTexturePath = nullptr;
FaceLookup faceLookup = nullptr;

}  // namespace

void PlatformUseFontTexturePath(const char* path) {
  fontTexturePath = path;
}

void PlatformUseFaceLookup(FaceLookup lookup) {
  faceLookup = lookup;
}

bool PlatformStartDrawing() {
  if (SdlWindow() == nullptr) return SdlFail("cannot start the graphics", "no window to draw in");
  SDL_Surface* font = fontTexturePath != nullptr ? LoadFontFile(fontTexturePath) : LoadGameFont();
  Banner banner = MakeBannerPicture(faceLookup);
  GfxImage fontImage{};
  if (font != nullptr) fontImage = LockImage(font);
  // A missing font or banner goes in as nullptr and does not stop the start.
  const GfxDef def{SdlDisplay(), font != nullptr ? &fontImage : nullptr,
                   banner.made ? &banner.image : nullptr};
  const bool started = GfxInit(def);
  FreeBanner(&banner);
  ReleaseImage(font);
  if (!started) return SdlFail("cannot start the graphics", GfxFailure());
  return true;
}

void PlatformStopDrawing() {
  GfxShutdown();
}

}  // namespace tolv
