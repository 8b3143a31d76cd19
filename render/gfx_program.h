#pragma once

#include <cstdint>

// The one shader program: pixel positions to clip space, texel x vertex colour.

constexpr uint32_t kAttributePosition = 0;
constexpr uint32_t kAttributeTexCoord = 1;
constexpr uint32_t kAttributeColour = 2;

// The GL program, or 0 when it does not compile or link.
uint32_t BuildPrimitiveProgram();
