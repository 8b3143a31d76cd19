#pragma once

#include <SDL.h>

// Reads the bitmap font (a TGA image of 16 x 16 glyph cells) as 0xAARRGGBB pixels, to be
// freed with SDL_FreeSurface. nullptr when the file is missing or is not a whole
// uncompressed TGA of sensible size; the game then draws its glyphs as solid squares.
SDL_Surface* LoadFontImage(const char* path);
