#include <cstdio>

#include "platform/sdl/font_picture.h"
#include "platform/sdl/font_places.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/sdl_window.h"
#include "session/utf8_files.h"

namespace tolv {

// "font.tga" from the first of its places that has a file of that name: beside the program
// file (the build tree), then the installed data folder. The working directory is left alone.
SDL_Surface* LoadGameFont() {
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
    if (Utf8PathExists(places.path[i])) return LoadFontFile(places.path[i]);
  }
  char looked[kFontPlaceCount * kFontPlaceCapacity];
  DescribeFontPlaces(places, looked, sizeof looked);
  std::fprintf(stderr, "%s: font.tga: missing (looked in %s); glyphs are drawn as squares\n",
               SdlProgramName(), looked);
  return nullptr;
}

}  // namespace tolv
