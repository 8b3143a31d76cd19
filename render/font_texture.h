#pragma once

#include "render/gfx.h"

// Reads the bitmap font (a TGA image of 16 x 16 glyph cells) into a texture. False, with
// nothing made, when the file is missing or is not a whole uncompressed TGA of sensible
// size; the game then draws its glyphs as solid squares.
bool LoadFontTexture(const char* path, GfxTexture* texture);
