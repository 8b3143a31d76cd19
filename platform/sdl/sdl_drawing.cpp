#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/banner_picture.h"
#include "platform/sdl/font_places.h"
#include "platform/sdl/font_sources.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/sdl_present.h"
#include "platform/sdl/sdl_window.h"
#include "render/gfx.h"
#include "session/utf8_files.h"

namespace tolv {

namespace {

const char* fontTexturePath = nullptr;
FaceLookup faceLookup = nullptr;

// A font that cannot be used still lets the game run, with square glyphs; the player is
// told which file and why in one line.
SDL_Surface* LoadFontFrom(const char* path) {
  FontFault fault;
  SDL_Surface* font = LoadFontImage(path, &fault);
  if (font == nullptr) {
    std::fprintf(stderr, "%s: font %s: %s; glyphs are drawn as squares\n", SdlProgramName(), path,
                 fault.reason);
  }
  return font;
}

// "font.tga" from the first of its places that has a file of that name: beside the program
// file (the build tree), then the installed data folder. The working directory is left alone.
SDL_Surface* LoadFont() {
  if (fontTexturePath != nullptr) return LoadFontFrom(fontTexturePath);
  char* folder = SDL_GetBasePath();
  if (folder == nullptr) {
    std::fprintf(stderr,
                 "%s: font.tga: the program's folder is unknown; glyphs are "
                 "drawn as squares\n",
                 SdlProgramName());
    return nullptr;
  }
  const FontPlaces places = ListFontPlaces(folder);
  SDL_free(folder);
  for (int i = 0; i < places.count; ++i) {
    if (Utf8PathExists(places.path[i])) return LoadFontFrom(places.path[i]);
  }
  char looked[kFontPlaceCount * kFontPlaceCapacity];
  DescribeFontPlaces(places, looked, sizeof looked);
  std::fprintf(stderr, "%s: font.tga: missing (looked in %s); glyphs are drawn as squares\n",
               SdlProgramName(), looked);
  return nullptr;
}

}  // namespace

void PlatformUseFontTexturePath(const char* path) {
  fontTexturePath = path;
}

void PlatformUseFaceLookup(FaceLookup lookup) {
  faceLookup = lookup;
}

bool PlatformStartDrawing() {
  if (SdlWindow() == nullptr) return SdlFail("cannot start the graphics", "no window to draw in");
  SDL_Surface* font = LoadFont();
  Banner banner = MakeBannerPicture(faceLookup);
  GfxImage fontImage{};
  if (font != nullptr) fontImage = LockImage(font);
  const GfxDef def{SdlPresenter(), font != nullptr ? &fontImage : nullptr,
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
