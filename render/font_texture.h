#pragma once

#include "render/font_fault.h"
#include "render/gfx.h"

// Reads the bitmap font (a TGA image of 16 x 16 glyph cells) into a texture. False, with
// nothing made and the reason in fault, when the file is missing, not a plain file, not a
// whole uncompressed TGA of sensible size, too large for the driver, or wholly transparent
// (its text would vanish); the game then draws its glyphs as solid squares.
bool LoadFontTexture(const char* path, GfxTexture* texture, FontFault* fault);
