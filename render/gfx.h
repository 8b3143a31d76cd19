#pragma once

#include <cstdint>

#include "session/screen_area.h"

namespace tolv {

// The graphics layer: a 1,024 x 768 back buffer, three 512 x 512 render targets, a bitmap
// font and a banner, drawn with pre-transformed 2-D primitives. Coordinates are pixels of
// the current render target, x right, y down, origin top left; colours are 0xAARRGGBB.
// Every primitive is texel x vertex colour (no texture = opaque white), blended over the
// target with the current blend factors.

constexpr int32_t kBackBufferWidth = kScreenWidth;
constexpr int32_t kBackBufferHeight = kScreenHeight;
constexpr int32_t kTargetTextureSize = 512;
constexpr int32_t kGlyphSize = 16;

struct GfxTexture {
  uint32_t name;  // the GL texture
  int32_t width;
  int32_t height;
};

// Something to draw into: the back buffer or the top level of a render-target texture.
struct GfxSurface {
  uint32_t framebuffer;  // the GL framebuffer object
  int32_t width;
  int32_t height;
};

// The pause banner, rendered once at start into a texture of its own.
struct GfxBanner {
  GfxTexture texture;
};

enum class GfxBlend { Zero, One, SrcAlpha, InvSrcAlpha };

// What the drawing needs of the window it shows its pictures in, given by the platform.
struct GfxDisplay {
  void (*drawableSize)(int32_t* width, int32_t* height);  // in pixels
  void (*swap)();  // shows the finished picture and waits for the vertical retrace
  // Where the GL's functions are found by name, for a GL that is neither linked nor loaded
  // by libepoxy; none otherwise.
  void* (*procAddress)(const char* name);
};

// A picture to make a texture of: words 0xAARRGGBB, row 0 at the top, rows rowPixels
// words apart (0: width).
struct GfxImage {
  const uint32_t* pixels;
  int32_t width;
  int32_t height;
  int32_t rowPixels;
};

// How GfxInit starts: the display, and the two pictures the platform loaded for it.
struct GfxDef {
  GfxDisplay display;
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

// With an OpenGL 3.3 core context current: makes the targets, the font texture and the
// banner. Returns false when the context is too old or a render target cannot be had;
// GfxFailure() then says what failed. A picture too large for the GL makes no texture.
bool GfxInit(const GfxDef& def);
const char* GfxFailure();

// Releases everything GfxInit made; safe after a failed or partial GfxInit.
void GfxShutdown();

// Clears the current render target to opaque black.
void GfxBeginFrame();
// Shows the back buffer in the window, by swapping when it is the window's own framebuffer,
// else scaled to fit with its aspect kept, and waits for the vertical retrace.
void GfxEndFrame();

// Where the back buffer lies. By default the window's own framebuffer is the back buffer
// whenever its drawable is exactly the back buffer's size (and the GL can draw its rows
// top-down), and presenting only swaps; otherwise, or when asked, it is a target of its own,
// shown scaled with its aspect kept. The choice is made again as every frame begins (and
// at once when asked); whichever buffer takes over starts black. Either way the picture
// is the same, pixel for pixel.
enum class GfxBackBufferPlace { WindowWhenItFits, OwnTarget };
void GfxPlaceBackBuffer(GfxBackBufferPlace place);
GfxBackBufferPlace GfxCurrentBackBufferPlace();
// Whether the back buffer is the window's framebuffer now.
bool GfxDrawsIntoWindow();

void GfxSetRenderTarget(GfxSurface* surface);
// Draws into the width x height region at (x, y) of the current target as if the region
// were the target's top-left corner: everything lands shifted by those whole pixels, and
// nothing is drawn (or cleared) outside the region. Holds until the target changes or
// GfxWholeTarget().
void GfxSetRegion(int32_t x, int32_t y, int32_t width, int32_t height);
void GfxWholeTarget();
void GfxClear(uint32_t colour);
void GfxSetBlend(GfxBlend source, GfxBlend destination);

// How a blended source meets the target: added, as for every picture; or the larger of
// the two in colour and their sum in alpha, for keeping a map of what covers each pixel.
enum class GfxCombine { Add, MaxColourSumAlpha };
void GfxSetCombine(GfxCombine combine);

void GfxDrawLine(float x0, float y0, float x1, float y1, uint32_t colour);
void GfxDrawQuad(float x0, float y0, float x1, float y1, uint32_t colour, const GfxTexture* texture,
                 float uR, float vB);
void GfxDrawQuadUV(float x0, float y0, float x1, float y1, uint32_t colour,
                   const GfxTexture* texture, float uL, float vT, float uR, float vB);
void GfxDrawGlyph(int32_t x, int32_t y, uint32_t colour, int32_t cell);
void GfxDrawText(int32_t x, int32_t y, uint32_t colour, const char* text);
// "PAUSE" centred in the 1,024 x 768 area; nothing without a banner.
void GfxDrawBanner(uint32_t colour);

// Draw calls issued since GfxInit: vertices are batched and drawn only when the texture,
// the blend factors, the target or the kind of primitive changes.
uint64_t GfxDrawCallCount();

// Reads a rectangle of a surface into 0xAARRGGBB words, row 0 at the top. A back buffer in
// the window is read before GfxEndFrame: the swap may leave the window's undefined (a
// window never shown keeps it).
void GfxReadPixels(const GfxSurface* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                   uint32_t* pixels);

}  // namespace tolv
