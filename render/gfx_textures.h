#pragma once

#include <cstdint>

#include "render/gfx.h"

namespace tolv {

// Textures and render targets. Every texture has one level, point sampling and wrapping
// coordinates; its row 0 is the top row of the picture.

// pixels: words 0xAARRGGBB, row 0 at the top, rowPixels words apart (0: width).
bool CreateImageTexture(GfxTexture* texture, int32_t width, int32_t height, const uint32_t* pixels,
                        int32_t rowPixels);

// A texture with a framebuffer drawing into it, cleared to transparent black.
bool CreateTargetTexture(GfxTexture* texture, GfxSurface* surface, int32_t width, int32_t height);

// Alike textures drawn into at once (at most four), the fragment's first output into the
// first and so on; all cleared to transparent black.
bool CreateTargetTextures(GfxTexture* textures, int32_t count, GfxSurface* surface,
                          int32_t width, int32_t height);

// A framebuffer of its own (no texture), cleared to opaque black; renderbuffer receives
// the colour store to release later.
bool CreateRenderbufferSurface(GfxSurface* surface, uint32_t* renderbuffer, int32_t width,
                               int32_t height);

// Replaces every texel; pixels as for CreateImageTexture, rows packed.
void UpdateImageTexture(const GfxTexture* texture, const uint32_t* pixels);

void DestroyTexture(GfxTexture* texture);
void DestroySurface(GfxSurface* surface);
void DestroyRenderbuffer(uint32_t* renderbuffer);

}  // namespace tolv
