#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/sdl/font_fault.h"
#include "render/gfx.h"

namespace tolv {

// Reads the bitmap font (a TGA image of 16 x 16 glyph cells) as 0xAARRGGBB pixels, to be
// freed with SDL_FreeSurface. nullptr, with the reason in fault, when the file is missing,
// not a plain file, not a whole uncompressed TGA of sensible size, or wholly transparent
// (its text would vanish); the game then draws its glyphs as solid squares.
SDL_Surface* LoadFontImage(const char* path, FontFault* fault);

// The same for a TGA picture already in memory, such as one compiled in.
SDL_Surface* DecodeImage(const uint8_t* bytes, size_t size, FontFault* fault);

// LoadFontImage, telling on standard error which file could not be used and why.
SDL_Surface* LoadFontFile(const char* path);

// The surface's pixels for the drawing, locked until ReleaseImage, which also frees it.
GfxImage LockImage(SDL_Surface* surface);
void ReleaseImage(SDL_Surface* surface);

}  // namespace tolv
