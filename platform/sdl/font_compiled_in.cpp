/*
 * Decodes the TGA picture built into the program as the game's font; if it is refused, the reason
 * goes to standard error and the caller gets nullptr.
 */
#include <cstdio>

#include "platform/embedded_assets.h"
#include "platform/sdl/font_picture.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/sdl_window.h"

namespace tolv {

SDL_Surface* LoadGameFont() {
  FontFault fault;
  SDL_Surface* font = DecodeImage(kFontTga, kFontTgaSize, &fault);
  if (font == nullptr) {
    std::fprintf(stderr, "%s: the font compiled in: %s; glyphs are drawn as squares\n",
                 SdlProgramName(), fault.reason);
  }
  return font;
}

}  // namespace tolv
