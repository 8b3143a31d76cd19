#pragma once

#include <SDL.h>

namespace tolv {

// Full screen keeps the desktop's mode: the picture is letterboxed into it as into any
// other window size. The window manager is asked to give the window the whole display;
// where none runs (a bare X server, a kiosk) nobody would answer, so the window itself is
// moved over the display, which the X server then grants at once.

// Puts window into full screen or back to the place and size it had before.
void SetFullScreen(SDL_Window* window, bool full);

// Into full screen and out again, as F11 does.
void ToggleFullScreen(SDL_Window* window);

}  // namespace tolv
