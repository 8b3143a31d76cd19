#pragma once

#include <cstdint>

#include "render/raster.h"
#include "session/screen_area.h"

namespace tolv {

// The graphics layer: a 1,024 x 768 back buffer, three 512 x 512 targets (the vessel canvas
// and the two history textures), a bitmap font and a banner, all pictures in memory owned
// here, drawn with 2-D primitives by our own rasterizer (raster.h). Coordinates are pixels
// of the current target, x right, y down, origin top left; colours are 0xAARRGGBB. Every
// primitive is texel x vertex colour (no texture = opaque white), blended over the target
// with the current blend factors. Each finished picture is handed to the platform, which
// shows it.

constexpr int32_t kBackBufferWidth = kScreenWidth;
constexpr int32_t kBackBufferHeight = kScreenHeight;
constexpr int32_t kTargetTextureSize = 512;
constexpr int32_t kGlyphSize = 16;

// A picture primitives sample.
struct GfxTexture {
  RasterImage image;
};

// A picture drawn into: the back buffer or a target texture's own pixels.
struct GfxSurface {
  RasterImage image;
};

// The pause banner, kept from start as a picture of its own.
struct GfxBanner {
  GfxTexture texture;
};

enum class GfxBlend { Zero, One, SrcAlpha, InvSrcAlpha };

// A picture given to GfxInit: words 0xAARRGGBB, row 0 at the top, rows rowPixels words
// apart (0: width).
struct GfxImage {
  const uint32_t* pixels;
  int32_t width;
  int32_t height;
  int32_t rowPixels;
};

// Where finished pictures go: the platform shows each (or keeps it) before GfxEndFrame
// returns. The pixels are the back buffer's, rows packed, row 0 at the top.
struct GfxPresenter {
  void (*present)(const uint32_t* pixels, int32_t width, int32_t height, void* context);
  void* context;
};

// How GfxInit starts: the presenter, and the two pictures the platform loaded for it.
struct GfxDef {
  GfxPresenter presenter;
  const GfxImage* font;    // the 16 x 16 glyph cells; none: glyphs drawn as solid squares
  const GfxImage* banner;  // "PAUSE", white with alpha coverage; none: no banner
};

// The graphics state, valid from GfxInit to GfxShutdown; none (nullptr) otherwise.
extern GfxSurface* BackBufferSurface;
extern GfxTexture* VesselCanvas;
extern GfxSurface* VesselCanvasSurface;
extern GfxTexture* HistoryTextures[2];
extern GfxSurface* HistorySurfaces[2];
extern GfxTexture* FontTexture;  // none when "font.tga" could not be read
extern GfxBanner* BannerFont;    // none when the system has no default face

// Makes the targets (the back buffer opaque black, the textures transparent black) and
// keeps copies of the font and the banner. False, with GfxFailure() saying why, when a
// picture cannot be kept.
bool GfxInit(const GfxDef& def);
const char* GfxFailure();

// Releases the pictures GfxInit kept; safe after a failed or partial GfxInit.
void GfxShutdown();

// Clears the current target to opaque black.
void GfxBeginFrame();
// Hands the back buffer to the presenter.
void GfxEndFrame();

// Draws into surface from now on, the whole of it.
void GfxSetRenderTarget(GfxSurface* surface);
// Draws (and clears) only the width x height rectangle at (x, y) of the current target
// until the target is set again; positions are still the target's own.
void GfxSetScissor(int32_t x, int32_t y, int32_t width, int32_t height);
void GfxClear(uint32_t colour);
void GfxSetBlend(GfxBlend source, GfxBlend destination);

void GfxDrawLine(float x0, float y0, float x1, float y1, uint32_t colour);
void GfxDrawQuad(float x0, float y0, float x1, float y1, uint32_t colour, const GfxTexture* texture,
                 float uR, float vB);
void GfxDrawQuadUV(float x0, float y0, float x1, float y1, uint32_t colour,
                   const GfxTexture* texture, float uL, float vT, float uR, float vB);
void GfxDrawGlyph(int32_t x, int32_t y, uint32_t colour, int32_t cell);
void GfxDrawText(int32_t x, int32_t y, uint32_t colour, const char* text);
// "PAUSE" centred in the 1,024 x 768 area; nothing without a banner.
void GfxDrawBanner(uint32_t colour);

// Copies a rectangle of a surface into 0xAARRGGBB words, row 0 at the top.
void GfxReadPixels(const GfxSurface* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                   uint32_t* pixels);

}  // namespace tolv
