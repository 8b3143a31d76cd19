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
// The outlines' glow worked out per pixel from the map of their centre lines (glow_program.cpp).
uint32_t BuildGlowProgram();

// The centre lines of the glow's map: the colour, and the rock's share (glow_program.cpp).
uint32_t BuildMapLineProgram();
// The vertex stage of plain-colour primitives, for programs that differ only after it.
const char* PlainVertexSource();

// Compiles and links the two stages; 0 when either does not compile or they do not link.
uint32_t LinkProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace tolv
