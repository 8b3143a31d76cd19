#pragma once

#include <SDL.h>

namespace tolv {

// The game's bitmap font for the drawing, from wherever this build takes it: "font.tga" from
// its places (font_places.h), or, where the game is one program file alone (Windows), the
// picture compiled in at build time. A font that cannot be used is told on standard error,
// and the drawing goes on with square glyphs (nullptr). Freed with ReleaseImage.
SDL_Surface* LoadGameFont();

}  // namespace tolv
