#include "platform/sdl/sdl_present.h"

#include <cstring>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <initializer_list>
#endif

#include "platform/sdl/sdl_window.h"
#include "session/letterbox.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* picture = nullptr;

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned name);

bool NamesSoftware(const char* glRenderer) {
  return std::strstr(glRenderer, "llvmpipe") != nullptr ||
         std::strstr(glRenderer, "softpipe") != nullptr ||
         std::strstr(glRenderer, "SwiftShader") != nullptr;
}

#if defined(__linux__)
// Mesa's own libraries: the driver and the GLX and EGL vendor libraries that load it.
int PinDriver(dl_phdr_info* info, size_t, void*) {
  const char* name = info->dlpi_name;
  if (name == nullptr) return 0;
  for (const char* part : {"_dri.so", "libGLX_mesa", "libEGL_mesa", "libglapi"}) {
    if (std::strstr(name, part) != nullptr) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
  return 0;
}
#endif

// Mesa's driver, loaded for the question, is unloaded again before the program ends, and
// the memory it still held then looks lost from an unknown module to a sanitizer build's
// leak check. Kept mapped to the end, that memory stays reachable, and the check stays on,
// with nothing suppressed, for everything else.
void KeepGlDriverMapped() {
#if defined(__linux__)
  dl_iterate_phdr(PinDriver, nullptr);
#endif
}

// Sharp where each of the picture's pixels covers a whole square of the window's (its own
// size, or twice or more on a large or high-density screen); smoothly scaled in between,
// where whole squares would make one-pixel lines of uneven widths.
bool WholeMultiple(const Letterbox& box, int32_t width, int32_t height) {
  return box.width % width == 0 && box.height % height == 0 &&
         box.width / width == box.height / height;
}

void Present(const uint32_t* pixels, int32_t width, int32_t height, void*) {
  if (renderer == nullptr) return;
  SDL_PumpEvents();  // the window's size as the events have left it
  KeepWindowWithinLargestSide();
  SDL_UpdateTexture(picture, nullptr, pixels, width * 4);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  const Letterbox box = FitLetterbox(outputWidth, outputHeight);
  // Bars only where the picture leaves some of the window uncovered.
  if (box.width < outputWidth || box.height < outputHeight) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  SDL_SetTextureScaleMode(picture, WholeMultiple(box, width, height) ? SDL_ScaleModeNearest
                                                                     : SDL_ScaleModeLinear);
  const SDL_Rect place{box.x, box.y, box.width, box.height};
  SDL_RenderCopy(renderer, picture, nullptr, &place);
  SDL_RenderPresent(renderer);
}

}  // namespace

PresentPath ChoosePresentPath(char* glRenderer, size_t glRendererSize) {
  SDL_strlcpy(glRenderer, "none", glRendererSize);
  PresentPath path = PresentPath::Software;
  SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = probe != nullptr ? SDL_GL_CreateContext(probe) : nullptr;
  KeepGlDriverMapped();  // loaded by now, whether the context could be made or not
  if (context != nullptr) {
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name != nullptr) {
      SDL_strlcpy(glRenderer, reinterpret_cast<const char*>(name), glRendererSize);
      if (!NamesSoftware(glRenderer)) path = PresentPath::Accelerated;
    }
    SDL_GL_DeleteContext(context);
  }
  if (probe != nullptr) SDL_DestroyWindow(probe);
  // On X11 the window's framebuffer is itself drawn through the GL unless told otherwise.
  if (path == PresentPath::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return path;
}

bool StartPresenting(SDL_Window* window, PresentPath path, const char* glRenderer) {
  if (path == PresentPath::Accelerated)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return false;
  // The picture's words with their alpha byte left unread (the screen shows no transparency):
  // the window surface's own format, so the software path copies rows as they are rather
  // than converting every pixel.
  picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              kBackBufferWidth, kBackBufferHeight);
  if (picture == nullptr) {
    StopPresenting();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  DebugPrint("present: SDL's %s renderer (the GL: %s)\n", info.name, glRenderer);
  return true;
}

void StopPresenting() {
  if (picture != nullptr) SDL_DestroyTexture(picture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  picture = nullptr;
  renderer = nullptr;
}

GfxPresenter SdlPresenter() {
  return GfxPresenter{Present, nullptr};
}

}  // namespace tolv
