#include "platform/sdl/sdl_window.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/gl_context.h"

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool startedVideo = false;
char failure[1024];

void DrawableSize(int32_t* width, int32_t* height) {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  *width = w;
  *height = h;
}

void Swap() {
  SDL_GL_SwapWindow(window);
}

}  // namespace

SDL_Window* SdlWindow() {
  return window;
}

GfxDisplay SdlDisplay() {
  return GfxDisplay{DrawableSize, Swap, SDL_GL_GetProcAddress};
}

bool SdlFail(const char* what, const char* detail) {
  std::snprintf(failure, sizeof failure, "%s: %s", what, detail);
  return false;
}

PlatformWindowDef DefaultWindowDef() {
  return PlatformWindowDef{"tolvarenk", kBackBufferWidth, kBackBufferHeight};
}

const char* PlatformFailure() {
  return failure;
}

bool PlatformOpenWindow(const PlatformWindowDef& def) {
  failure[0] = '\0';
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      return SdlFail("cannot start the video system", SDL_GetError());
    startedVideo = true;
  }
  RequestGlContextAttributes();
  window = SDL_CreateWindow(
      def.title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, def.width, def.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return SdlFail("cannot open the window", SDL_GetError());
  char why[512];
  context = CreateGlContext(window, why, sizeof why);
  if (context == nullptr) return SdlFail("cannot start the graphics", why);
  return true;
}

void PlatformShowFailure(const char* title, const char* text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

void PlatformShowWindow() {
  SDL_ShowWindow(window);
}

void PlatformCloseWindow() {
  if (context != nullptr) {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  window = nullptr;
}

void PlatformQuit() {
  PlatformCloseWindow();
  if (startedVideo) SDL_Quit();
  startedVideo = false;
}
