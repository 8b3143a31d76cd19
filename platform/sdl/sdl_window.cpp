#include "platform/sdl/sdl_window.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/display_watch.h"
#include "platform/sdl/full_screen.h"
#include "platform/sdl/sdl_present.h"
#include "platform/sdl/window_icon.h"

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

// The Wayland client library, tried by SDL when no X server answers, complains on standard
// error when it has neither a socket to go to nor the runtime folder its socket lies in,
// before the game can say that no display answers. Such a Wayland cannot be reached anyway,
// so it is left out of the drivers SDL tries, unless the drivers were named. True when the
// hint was set, to be taken back once the video system has started.
bool LeaveOutUnreachableWayland() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || SDL_getenv("XDG_RUNTIME_DIR") != nullptr ||
      SDL_getenv("WAYLAND_SOCKET") != nullptr) {
    return false;
  }
  const char* socket = SDL_getenv("WAYLAND_DISPLAY");
  if (socket != nullptr && socket[0] == '/') return false;  // a socket path needs no folder
  char others[256] = "";
  bool hasWayland = false;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* name = SDL_GetVideoDriver(i);
    if (SDL_strcmp(name, "wayland") == 0) {
      hasWayland = true;
    } else {
      if (others[0] != '\0') SDL_strlcat(others, ",", sizeof others);
      SDL_strlcat(others, name, sizeof others);
    }
  }
  return hasWayland && SDL_SetHint(SDL_HINT_VIDEODRIVER, others);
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
  // The programs catch the signals to stop themselves (session/stop_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    const bool leftOut = LeaveOutUnreachableWayland();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (leftOut) SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // no driver was asked for by name
    if (!started) return SdlFail("cannot start the video system", SDL_GetError());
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
  if (def.fullscreen) SetFullScreen(window, true);
  ShowWindowIcon(window);
  if (!StartPresenting(window, path, glRenderer))
    return SdlFail("cannot show pictures", SDL_GetError());
  WatchDisplay(window);
  return true;
}

void PlatformShowFailure(const char* title, const char* text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

bool PlatformShowsStandardError() {
#ifdef _WIN32
  return false;
#else
  return true;
#endif
}

void PlatformShowWindow() {
  SDL_ShowWindow(window);
}

void PlatformCloseWindow() {
  // With the display gone, destroying the window would wait for the server's answer for
  // ever: the window, and what presents into it, end with the program.
  if (DisplayGone()) return;
  StopPresenting();
  if (window != nullptr) SDL_DestroyWindow(window);
  window = nullptr;
}

void PlatformQuit() {
  PlatformCloseWindow();
  // With the display gone, SDL's goodbye to it could only fail, and the window system would
  // end the program on the spot: the program ends without it.
  if (startedVideo && !DisplayGone()) SDL_Quit();
  startedVideo = false;
}

}  // namespace tolv
