#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdarg>
#include <cstdio>

#include "render/banner_font.h"
#include "render/face_lookup.h"
#include "render/font_sources.h"
#include "render/font_texture.h"
#include "render/gfx.h"
#include "render/gfx_batch.h"
#include "render/gfx_textures.h"
#include "render/gl_driver_leaks.h"
#include "render/letterbox.h"
#include "render/vessel_glow.h"

GfxSurface* BackBufferSurface = nullptr;
GfxTexture* VesselCanvas = nullptr;
GfxSurface* VesselCanvasSurface = nullptr;
GfxTexture* HistoryTextures[2] = {nullptr, nullptr};
GfxSurface* HistorySurfaces[2] = {nullptr, nullptr};
GfxTexture* FontTexture = nullptr;
GfxBanner* BannerFont = nullptr;

namespace {

constexpr int kPathCapacity = 4096;

struct Device {
  SDL_Window* window;
  SDL_GLContext context;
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
};

Device device;
char failure[512];
const char* fontTexturePath = nullptr;
FaceLookup faceLookup = nullptr;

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

void BindTarget(GfxSurface* surface) {
  LeaveRegion();
  glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
  glViewport(0, 0, surface->width, surface->height);
  BatchSetTargetSize(surface->width, surface->height);
  device.target = surface;
}

bool MakeContext(SDL_Window* window) {
  if (window == nullptr) return Fail("no window to draw in");
  device.window = window;
  device.context = SDL_GL_CreateContext(window);
  KeepGlDriverMapped();  // loaded by now, whether the context could be made or not
  if (device.context == nullptr)
    return Fail("cannot create an OpenGL 3.3 core context: %s", SDL_GetError());
  if (SDL_GL_MakeCurrent(window, device.context) != 0)
    return Fail("cannot make the OpenGL context current: %s", SDL_GetError());
  int version = epoxy_gl_version();
  if (version < 33 || !epoxy_is_desktop_gl())
    return Fail("OpenGL 3.3 is needed, the context offers %d.%d", version / 10, version % 10);
  SDL_GL_SetSwapInterval(1);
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

// "font.tga" beside the program file; the working directory is left alone.
bool LoadFont() {
  if (fontTexturePath != nullptr) return LoadFontTexture(fontTexturePath, &device.font);
  char* folder = SDL_GetBasePath();
  if (folder == nullptr) return false;
  char path[kPathCapacity];
  int written = std::snprintf(path, sizeof path, "%sfont.tga", folder);
  SDL_free(folder);
  if (written <= 0 || written >= static_cast<int>(sizeof path)) return false;
  return LoadFontTexture(path, &device.font);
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

void Present() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(device.window, &width, &height);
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
  SDL_GL_SwapWindow(device.window);
  BindTarget(device.target);
}

}  // namespace

void GfxUseFontTexturePath(const char* path) {
  fontTexturePath = path;
}

void GfxUseFaceLookup(FaceLookup lookup) {
  faceLookup = lookup;
}

void GfxRequestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

bool GfxInit(SDL_Window* window) {
  failure[0] = '\0';
  if (!MakeContext(window) || !MakeTargets()) return false;
  SetFixedState();
  if (LoadFont()) FontTexture = &device.font;
  if (MakeBanner(faceLookup != nullptr ? faceLookup : FindFaceWithFontconfig, &device.banner))
    BannerFont = &device.banner;
  PublishState();
  BindTarget(&device.backBuffer);
  return true;
}

const char* GfxFailure() {
  return failure;
}

void GfxShutdown() {
  PublishNone();
  if (device.context != nullptr) {
    SDL_GL_MakeCurrent(device.window, device.context);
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
    SDL_GL_MakeCurrent(device.window, nullptr);
    SDL_GL_DeleteContext(device.context);
  }
  device = Device{};
}

void GfxBeginFrame() {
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
  // arithmetic as at the corner and only the final whole-pixel offset differs.
  glViewport(x, y, device.target->width, device.target->height);
  glScissor(x, y, width, height);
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

uint64_t GfxDrawCallCount() {
  return BatchDrawCalls();
}

void GfxReadPixels(const GfxSurface* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                   uint32_t* pixels) {
  BatchFlush();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, device.target->framebuffer);
}
