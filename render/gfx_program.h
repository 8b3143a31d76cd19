#pragma once

#include <cstdint>

namespace tolv {

// The shader programs: pixel positions to clip space, then texel x vertex colour, or the
// vertex colour alone for what samples no texture (the same value: an absent texture is
// opaque white, and 1 x colour is colour).

constexpr uint32_t kAttributePosition = 0;
constexpr uint32_t kAttributeTexCoord = 1;
constexpr uint32_t kAttributeColour = 2;

// The GL programs, or 0 when they do not compile or link.
uint32_t BuildPrimitiveProgram();
uint32_t BuildPlainColourProgram();

}  // namespace tolv
