#pragma once

#include <SDL.h>

#include "render/gfx.h"

// Reads the bitmap font (a TGA image of 16 x 16 glyph cells) as 0xAARRGGBB pixels, to be
// freed with SDL_FreeSurface. nullptr when the file is missing or is not a whole
// uncompressed TGA of sensible size; the game then draws its glyphs as solid squares.
SDL_Surface* LoadFontImage(const char* path);

// The same for a file of that name in the folder of the program file; the working
// directory is left alone.
SDL_Surface* LoadImageBesideProgram(const char* name);

// The surface's pixels for the drawing, locked until ReleaseImage, which also frees it.
GfxImage LockImage(SDL_Surface* surface);
void ReleaseImage(SDL_Surface* surface);
