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

// count must be a whole number of primitives (2 per line, 3 per triangle).
void BatchAppend(GfxPrimitive primitive, uint32_t texture, const GfxVertex* vertices,
                 int32_t count);
void BatchFlush();

// The size of the current render target, for the pixel-to-clip-space mapping.
void BatchSetTargetSize(int32_t width, int32_t height);

uint64_t BatchDrawCalls();

}  // namespace tolv
