#pragma once

#include <SDL.h>

#include "platform/sdl/font_fault.h"

namespace tolv {

// Reads the bitmap font (a TGA image of 16 x 16 glyph cells) as 0xAARRGGBB pixels, to be
// freed with SDL_FreeSurface. nullptr, with the reason in fault, when the file is missing,
// not a plain file, not a whole uncompressed TGA of sensible size, or wholly transparent
// (its text would vanish); the game then draws its glyphs as solid squares.
SDL_Surface* LoadFontImage(const char* path, FontFault* fault);

}  // namespace tolv
