#include "platform/sdl/sdl_window.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/sdl_present.h"

namespace tolv {

namespace {

SDL_Window* window = nullptr;
const char* programName = "tolvarenk";
bool startedVideo = false;
char failure[1024];

// Larger windows are turned back: the software renderer's present overruns the X client
// library's buffers near 32,768 pixels a side, and no picture needs more than this.
constexpr int kLargestWindowSide = 8192;

// SDL falls back to drawing off the screen when no display answers. A game nobody can see
// must say so; those drivers are still used when they are asked for by name.
bool IsOffTheScreen(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

bool WasAskedFor(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the variable of that name too
  if (asked == nullptr) return false;
  char names[256];
  SDL_strlcpy(names, asked, sizeof names);
  char* rest = nullptr;
  for (char* name = SDL_strtokr(names, ", ", &rest); name != nullptr;
       name = SDL_strtokr(nullptr, ", ", &rest)) {
    if (SDL_strcasecmp(name, driver) == 0) return true;
  }
  return false;
}

bool HasADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return SdlFail("cannot open a display", "no video driver started");
  if (!IsOffTheScreen(driver) || WasAskedFor(driver)) return true;
  const char* display = SDL_getenv("DISPLAY");
  char why[512];
  if (display == nullptr || display[0] == '\0') {
    SDL_snprintf(why, sizeof why, "DISPLAY is not set; only the \"%s\" video driver would start",
                 driver);
  } else {
    SDL_snprintf(why, sizeof why,
                 "no X server answers at DISPLAY=%s; only the \"%s\" video driver would start",
                 display, driver);
  }
  return SdlFail("cannot open a display", why);
}

}  // namespace

void KeepWindowWithinLargestSide() {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w > kLargestWindowSide || h > kLargestWindowSide)
    SDL_SetWindowSize(window, SDL_min(w, kLargestWindowSide), SDL_min(h, kLargestWindowSide));
}

SDL_Window* SdlWindow() {
  return window;
}

bool SdlFail(const char* what, const char* detail) {
  std::snprintf(failure, sizeof failure, "%s: %s", what, detail);
  return false;
}

PlatformWindowDef DefaultWindowDef() {
  return PlatformWindowDef{"tolvarenk", "tolvarenk", kBackBufferWidth, kBackBufferHeight, false};
}

const char* SdlProgramName() {
  return programName;
}

const char* PlatformFailure() {
  return failure;
}

bool PlatformOpenWindow(const PlatformWindowDef& def) {
  failure[0] = '\0';
  programName = def.program;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      return SdlFail("cannot start the video system", SDL_GetError());
    startedVideo = true;
  }
  if (!HasADisplay()) return false;
  char glRenderer[256];
  const PresentPath path = ChoosePresentPath(glRenderer, sizeof glRenderer);
  window = SDL_CreateWindow(
      def.title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, def.width, def.height,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
          (def.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window == nullptr) return SdlFail("cannot open the window", SDL_GetError());
  SDL_SetWindowMaximumSize(window, kLargestWindowSide, kLargestWindowSide);
  if (!StartPresenting(window, path, glRenderer))
    return SdlFail("cannot show pictures", SDL_GetError());
  return true;
}

void PlatformShowFailure(const char* title, const char* text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

void PlatformShowWindow() {
  SDL_ShowWindow(window);
}

void PlatformCloseWindow() {
  StopPresenting();
  if (window != nullptr) SDL_DestroyWindow(window);
  window = nullptr;
}

void PlatformQuit() {
  PlatformCloseWindow();
  if (startedVideo) SDL_Quit();
  startedVideo = false;
}

}  // namespace tolv
