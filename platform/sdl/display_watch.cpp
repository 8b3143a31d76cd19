#include "platform/sdl/display_watch.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(_WIN32)
#include <X11/Xlib.h>
#define TOLV_WATCH_X11 1
#endif

namespace tolv {

namespace {

bool gone = false;

#ifdef TOLV_WATCH_X11
Window watched = 0;
int (*earlierErrorHandler)(Display*, XErrorEvent*) = nullptr;

// Requests on a window another client destroyed fail one after another: each is a sign
// that the window is gone, not a reason to end the program. Any other error is answered
// as before.
int OnError(Display* display, XErrorEvent* error) {
  if (error->resourceid == watched || error->error_code == BadWindow ||
      error->error_code == BadDrawable) {
    gone = true;
    return 0;
  }
  return earlierErrorHandler != nullptr ? earlierErrorHandler(display, error) : 0;
}

// The connection is lost: Xlib marks it dead and makes no further request on it.
int OnLostConnection(Display*) {
  gone = true;
  return 0;
}

// Instead of Xlib's exit: the program goes on to end its session.
void OnLostConnectionExit(Display*, void*) {
  gone = true;
}
#endif

}  // namespace

void WatchDisplay(SDL_Window* window) {
#ifdef TOLV_WATCH_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  watched = info.info.x11.window;
  earlierErrorHandler = XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnLostConnection);
  XSetIOErrorExitHandler(info.info.x11.display, OnLostConnectionExit, nullptr);
#else
  (void)window;
#endif
}

bool DisplayGone() {
  return gone;
}

}  // namespace tolv
