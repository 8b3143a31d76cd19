#pragma once

#include "render/font_sources.h"
#include "render/gfx.h"

// Renders "PAUSE" in the system's default sans face, 320 pixels high, white with alpha
// coverage, into the banner's texture. False, with nothing made, when the lookup finds
// no face or the face cannot be opened.
bool MakeBanner(FaceLookup lookup, GfxBanner* banner);
