#include <cstdio>

#include "platform/embedded_assets.h"
#include "platform/sdl/font_picture.h"
#include "platform/sdl/font_texture.h"

namespace tolv {

SDL_Surface* LoadGameFont() {
  FontFault fault;
  SDL_Surface* font = DecodeImage(kFontTga, kFontTgaSize, &fault);
  if (font == nullptr) {
    std::fprintf(stderr, "tolvarenk: the font compiled in: %s; glyphs are drawn as squares\n",
                 fault.reason);
  }
  return font;
}

}  // namespace tolv
