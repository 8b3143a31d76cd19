#pragma once

#include <SDL.h>

#include "platform/sdl/font_sources.h"

// Renders "PAUSE" in the system's default sans face, 320 pixels high, white with alpha
// coverage, as 0xAARRGGBB pixels to be freed with SDL_FreeSurface. nullptr when the lookup
// finds no face or the face cannot be opened.
SDL_Surface* MakeBannerImage(FaceLookup lookup);
