#pragma once

#include <cstdint>

namespace tolv {

// The vertex batch behind every primitive: vertices gather in a fixed buffer and go to GL
// in one draw call when the kind of primitive or the texture changes, when the device
// state changes (the device flushes first), or when the buffer is full.

struct GfxVertex {
  float x;  // render-target pixels
  float y;
  float u;
  float v;
  uint32_t colour;  // 0xAARRGGBB
};

enum class GfxPrimitive { Lines, Triangles };

// The texture name of primitives that sample none: they are drawn in their plain colour.
constexpr uint32_t kNoTexture = 0;

constexpr int32_t kBatchCapacity = 16384;  // vertices; a multiple of both 2 and 6

bool BatchInit();  // false when the shader program cannot be built
void BatchShutdown();

// The programs a batch is drawn with: the texel times the colour, the colour alone,
// the glow worked out from a map of the outlines' centre lines, and the centre lines of
// that map (the colour, and the share of a rock's slot the glow splits crossings by).
enum class BatchShading { Textured, Plain, Glow, MapLine };

// count must be a whole number of primitives (2 per line, 3 per triangle). Textured when
// there is a texture, plain otherwise.
void BatchAppend(GfxPrimitive primitive, uint32_t texture, const GfxVertex* vertices,
                 int32_t count);
void BatchAppendShaded(BatchShading shading, GfxPrimitive primitive, uint32_t texture,
                       const GfxVertex* vertices, int32_t count);
// An axis-aligned rectangle as two triangles: top-left, top-right, bottom-right and
// top-left, bottom-right, bottom-left (clockwise on the screen), every corner in colour,
// texture coordinates (uL, vT) at top-left to (uR, vB) at bottom-right.
// A one-pixel line from (x0, y0) to (x1, y1) through pixel centres, as the game's lines
// were drawn: whole coordinates would lie on pixel boundaries here, and which row or
// column they land in would be left to chance.
void BatchAppendLine(BatchShading shading, float x0, float y0, float x1, float y1,
                     uint32_t colour);
void BatchAppendQuad(BatchShading shading, uint32_t texture, float x0, float y0, float x1,
                     float y1, uint32_t colour, float uL, float vT, float uR, float vB);
void BatchFlush();

// The textures the glow reads besides its own: bound on units 1 to 3 for its draws only,
// so that drawing into them or replacing them never waits on a draw that merely had them
// bound.
void BatchSetGlowTextures(uint32_t unit1, uint32_t unit2, uint32_t unit3);

// The size of the current render target, for the pixel-to-clip-space mapping.
void BatchSetTargetSize(int32_t width, int32_t height);

uint64_t BatchDrawCalls();

}  // namespace tolv
