#pragma once

#include <cstdint>

#include "render/gfx.h"

// The GL texture a primitive samples: the given one, or 1 x 1 opaque white for none.
uint32_t TextureNameOrWhite(const GfxTexture* texture);
