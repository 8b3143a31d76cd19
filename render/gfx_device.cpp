#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "render/gfx.h"
#include "render/gfx_batch.h"
#include "render/gfx_textures.h"
#include "render/gl_api.h"
#include "render/glyph_boxes.h"
#include "render/gl_top_down.h"
#include "session/letterbox.h"
#include "render/pixel_order.h"
#include "render/vessel_glow.h"

namespace tolv {

GfxSurface* BackBufferSurface = nullptr;
GfxTexture* VesselCanvas = nullptr;
GfxSurface* VesselCanvasSurface = nullptr;
GfxTexture* HistoryTextures[2] = {nullptr, nullptr};
GfxSurface* HistorySurfaces[2] = {nullptr, nullptr};
GfxTexture* FontTexture = nullptr;
GfxBanner* BannerFont = nullptr;

namespace {

struct Device {
  GfxDisplay display;
  bool started;  // GL objects may exist and must be released
  bool batchReady;
  bool glowReady;
  uint32_t backBufferStore;
  GfxSurface backBuffer;
  GfxTexture canvas;
  GfxSurface canvasSurface;
  GfxTexture history[2];
  GfxSurface historySurface[2];
  GfxTexture font;
  GfxBanner banner;
  GfxSurface* target;
  bool inRegion;
  GfxBlend source;
  GfxBlend destination;
  GfxCombine combine;
  int32_t largestDrawable[2];  // the driver's largest viewport, width and height
  bool canDrawTopDown;         // the window's framebuffer can take the picture's rows
  bool direct;                 // the back buffer is the window's framebuffer itself
  bool topDown;                // the GL draws top-down, into the window
};

Device device;
GfxBackBufferPlace backBufferPlace = GfxBackBufferPlace::WindowWhenItFits;
char failure[512];

bool Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool Fail(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(failure, sizeof failure, format, arguments);
  va_end(arguments);
  return false;
}

GLenum GlBlend(GfxBlend blend) {
  switch (blend) {
    case GfxBlend::Zero:
      return GL_ZERO;
    case GfxBlend::One:
      return GL_ONE;
    case GfxBlend::SrcAlpha:
      return GL_SRC_ALPHA;
    case GfxBlend::InvSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

void LeaveRegion() {
  if (!device.inRegion) return;
  glDisable(GL_SCISSOR_TEST);
  device.inRegion = false;
}

bool InWindow(const GfxSurface* surface) {
  return surface == &device.backBuffer && device.direct;
}

uint32_t FramebufferOf(const GfxSurface* surface) {
  return InWindow(surface) ? 0 : surface->framebuffer;
}

void BindTarget(GfxSurface* surface) {
  LeaveRegion();
  const bool window = InWindow(surface);
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(surface));
  if (window != device.topDown) {
    GlDrawTopDown(window);
    device.topDown = window;
  }
  glViewport(0, 0, surface->width, surface->height);
  BatchSetTargetSize(surface->width, surface->height);
  device.target = surface;
}

bool CheckContext(const GfxDisplay& display) {
  if (display.drawableSize == nullptr || display.swap == nullptr)
    return Fail("no window to draw in");
  device.display = display;
#if defined(TOLV_GL_LOADER)
  const char* missing = nullptr;
  if (!LoadGlFunctions(display.procAddress, &missing))
    return Fail("the OpenGL driver lacks %s", missing);
#endif
  const int version = GlContextVersion();
  if (version < kGlVersionNeeded)
    return Fail("%s %d.%d is needed, the context offers %d.%d", kGlName, kGlVersionNeeded / 10,
                kGlVersionNeeded % 10, version / 10, version % 10);
  device.started = true;
  device.canDrawTopDown = GlCanDrawTopDown();  // the window's framebuffer is still bound
  GLint dims[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
  device.largestDrawable[0] = dims[0] > 0 ? dims[0] : INT32_MAX;
  device.largestDrawable[1] = dims[1] > 0 ? dims[1] : INT32_MAX;
  return true;
}

bool MakeTargets() {
  if (!BatchInit()) return Fail("cannot build the shader program");
  device.batchReady = true;
  if (!CreateRenderbufferSurface(&device.backBuffer, &device.backBufferStore, kBackBufferWidth,
                                 kBackBufferHeight))
    return Fail("cannot create the %d x %d back buffer", kBackBufferWidth, kBackBufferHeight);
  if (!CreateTargetTexture(&device.canvas, &device.canvasSurface, kTargetTextureSize,
                           kTargetTextureSize))
    return Fail("cannot create the vessel canvas");
  if (!GlowInit()) return Fail("cannot create the outline map");
  device.glowReady = true;
  for (int i = 0; i < 2; ++i) {
    if (!CreateTargetTexture(&device.history[i], &device.historySurface[i], kTargetTextureSize,
                             kTargetTextureSize))
      return Fail("cannot create history texture %d", i);
  }
  return true;
}

// False, with nothing made, for no picture or one larger than the GL takes.
bool MakeImageTexture(const GfxImage* image, GfxTexture* texture) {
  if (image == nullptr) return false;
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  if (image->width > maxSide || image->height > maxSide) return false;
  bool made =
      CreateImageTexture(texture, image->width, image->height, image->pixels, image->rowPixels);
  if (!made) DestroyTexture(texture);
  return made;
}

void SetFixedState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  // Rows are kept top-down, so a triangle turning clockwise on the screen turns
  // counter-clockwise in GL's own terms: that is the side drawn.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glEnable(GL_BLEND);
  device.source = GfxBlend::SrcAlpha;
  device.destination = GfxBlend::InvSrcAlpha;
  glBlendFunc(GlBlend(device.source), GlBlend(device.destination));
  device.combine = GfxCombine::Add;
  glBlendEquation(GL_FUNC_ADD);
  glActiveTexture(GL_TEXTURE0);
}

void PublishState() {
  BackBufferSurface = &device.backBuffer;
  VesselCanvas = &device.canvas;
  VesselCanvasSurface = &device.canvasSurface;
  for (int i = 0; i < 2; ++i) {
    HistoryTextures[i] = &device.history[i];
    HistorySurfaces[i] = &device.historySurface[i];
  }
}

void PublishNone() {
  BackBufferSurface = nullptr;
  VesselCanvas = nullptr;
  VesselCanvasSurface = nullptr;
  for (int i = 0; i < 2; ++i) {
    HistoryTextures[i] = nullptr;
    HistorySurfaces[i] = nullptr;
  }
  FontTexture = nullptr;
  BannerFont = nullptr;
}

bool WindowFitsBackBuffer() {
  int32_t width = 0;
  int32_t height = 0;
  device.display.drawableSize(&width, &height);
  return width == kBackBufferWidth && height == kBackBufferHeight;
}

// The window's own framebuffer serves as the back buffer when it is exactly its size: the
// picture is then shown by swapping alone. Whichever becomes the back buffer starts black,
// as a new target does.
void PlaceBackBuffer() {
  const bool direct = device.canDrawTopDown &&
                      backBufferPlace == GfxBackBufferPlace::WindowWhenItFits &&
                      WindowFitsBackBuffer();
  if (direct == device.direct) return;
  BatchFlush();
  device.direct = direct;
  GfxSurface* target = device.target;
  BindTarget(&device.backBuffer);
  GfxClear(0xFF000000);
  if (target != nullptr) BindTarget(target);
}

void Present() {
  if (device.direct) {
    device.display.swap();
    return;
  }
  int32_t width = 0;
  int32_t height = 0;
  device.display.drawableSize(&width, &height);
  // A drawable beyond the driver's largest viewport (the window system may still hand one
  // over) is drawn as if it were that large rather than through arithmetic it cannot take.
  width = std::min(width, device.largestDrawable[0]);
  height = std::min(height, device.largestDrawable[1]);
  Letterbox box = FitLetterbox(width, height);
  LeaveRegion();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, device.backBuffer.framebuffer);
  glViewport(0, 0, width, height);
  // Bars only where the picture leaves some of the window uncovered.
  if (box.width < width || box.height < height) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Row 0 of the back buffer is the top of the picture; the window's row 0 is its bottom.
  // Unscaled, each pixel is read at its own centre, so the nearest texel is the filtered one.
  const bool unscaled = box.width == kBackBufferWidth && box.height == kBackBufferHeight;
  int top = height - box.y;
  glBlitFramebuffer(0, 0, kBackBufferWidth, kBackBufferHeight, box.x, top, box.x + box.width,
                    top - box.height, GL_COLOR_BUFFER_BIT, unscaled ? GL_NEAREST : GL_LINEAR);
  device.display.swap();
  BindTarget(device.target);
}

}  // namespace

bool GfxInit(const GfxDef& def) {
  failure[0] = '\0';
  if (!CheckContext(def.display) || !MakeTargets()) return false;
  SetFixedState();
  if (MakeImageTexture(def.font, &device.font)) FontTexture = &device.font;
  MeasureGlyphBoxes(FontTexture != nullptr ? def.font : nullptr);
  if (MakeImageTexture(def.banner, &device.banner.texture)) BannerFont = &device.banner;
  PublishState();
  BindTarget(&device.backBuffer);
  PlaceBackBuffer();
  return true;
}

const char* GfxFailure() {
  return failure;
}

void GfxShutdown() {
  PublishNone();
  if (device.started) {
    if (device.topDown) GlDrawTopDown(false);
    if (device.batchReady) BatchShutdown();
    DestroyTexture(&device.banner.texture);
    DestroyTexture(&device.font);
    for (int i = 1; i >= 0; --i) {
      DestroySurface(&device.historySurface[i]);
      DestroyTexture(&device.history[i]);
    }
    if (device.glowReady) GlowShutdown();
    DestroySurface(&device.canvasSurface);
    DestroyTexture(&device.canvas);
    DestroySurface(&device.backBuffer);
    DestroyRenderbuffer(&device.backBufferStore);
  }
  device = Device{};
}

void GfxBeginFrame() {
  PlaceBackBuffer();
  GfxClear(0xFF000000);
}

void GfxEndFrame() {
  BatchFlush();
  Present();
}

void GfxSetRenderTarget(GfxSurface* surface) {
  if (surface == device.target) return;
  BatchFlush();
  BindTarget(surface);
}

void GfxSetRegion(int32_t x, int32_t y, int32_t width, int32_t height) {
  BatchFlush();
  // The viewport keeps the target's own size, so every vertex goes through the same
  // arithmetic as at the corner and only the final whole-pixel offset differs. The
  // window's GL rows count from its bottom.
  const int32_t targetHeight = device.target->height;
  const bool window = InWindow(device.target);
  glViewport(x, window ? -y : y, device.target->width, targetHeight);
  glScissor(x, window ? targetHeight - y - height : y, width, height);
  glEnable(GL_SCISSOR_TEST);
  device.inRegion = true;
}

void GfxWholeTarget() {
  BatchFlush();
  LeaveRegion();
  glViewport(0, 0, device.target->width, device.target->height);
}

void GfxClear(uint32_t colour) {
  BatchFlush();
  glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
               (colour & 0xFF) / 255.0f, (colour >> 24) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GfxSetBlend(GfxBlend source, GfxBlend destination) {
  if (source == device.source && destination == device.destination) return;
  BatchFlush();
  glBlendFunc(GlBlend(source), GlBlend(destination));
  device.source = source;
  device.destination = destination;
}

void GfxSetCombine(GfxCombine combine) {
  if (combine == device.combine) return;
  BatchFlush();
  if (combine == GfxCombine::Add)
    glBlendEquation(GL_FUNC_ADD);
  else
    glBlendEquationSeparate(GL_MAX, GL_FUNC_ADD);
  device.combine = combine;
}

void GfxPlaceBackBuffer(GfxBackBufferPlace place) {
  backBufferPlace = place;
  if (device.batchReady) PlaceBackBuffer();
}

GfxBackBufferPlace GfxCurrentBackBufferPlace() {
  return backBufferPlace;
}

bool GfxDrawsIntoWindow() {
  return device.direct;
}

uint64_t GfxDrawCallCount() {
  return BatchDrawCalls();
}

void GfxReadPixels(const GfxSurface* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                   uint32_t* pixels) {
  BatchFlush();
  const bool window = InWindow(surface);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(surface));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  // The window's GL rows count from its bottom: read there, then turn the rows over.
  glReadPixels(x, window ? surface->height - y - height : y, width, height, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
  if (window) FlipRows(pixels, width, height);
  RgbaBytesToArgb(pixels, static_cast<size_t>(width) * height);
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(device.target));
}

}  // namespace tolv
