#include "platform/sdl/full_screen.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(_WIN32)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define TOLV_ASK_X11 1
#endif

namespace tolv {

namespace {

bool coveredByHand = false;
SDL_Rect windowed{};  // the window's place before it covered the display by hand

// A window manager that follows the desktop conventions names itself on the root window;
// one that does not would not understand SDL's request for full screen either.
bool WindowManagerRuns(SDL_Window* window) {
#ifdef TOLV_ASK_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &after, &data);
  if (data != nullptr) XFree(data);
  return status == Success && type == XA_WINDOW && count == 1;
#else
  (void)window;
  return true;
#endif
}

void CoverDisplay(SDL_Window* window) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
  SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
  SDL_GetWindowSize(window, &windowed.w, &windowed.h);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  SDL_RaiseWindow(window);
  coveredByHand = true;
}

void Uncover(SDL_Window* window) {
  SDL_SetWindowSize(window, windowed.w, windowed.h);
  SDL_SetWindowPosition(window, windowed.x, windowed.y);
  coveredByHand = false;
}

}  // namespace

void SetFullScreen(SDL_Window* window, bool full) {
  const bool asked = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (WindowManagerRuns(window)) {
    if (coveredByHand) Uncover(window);
    // Asked again, a window not yet shown would forget the request it was created with.
    if (asked != full) SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  // Asked for at the window's creation, SDL's full screen is only a request nobody reads.
  if (asked) SDL_SetWindowFullscreen(window, 0);
  if (full && !coveredByHand) CoverDisplay(window);
  if (!full && coveredByHand) Uncover(window);
}

void ToggleFullScreen(SDL_Window* window) {
  const bool full =
      coveredByHand || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SetFullScreen(window, !full);
}

}  // namespace tolv
