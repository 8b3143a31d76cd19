#pragma once

#include <SDL.h>

namespace tolv {

// The display can go away under the game: the X server ends, another client kills the
// game's connection or destroys its window. The window system's default answer ends the
// program on the spot, losing the recording's end; watched, it becomes a quit that the
// frame loop takes like the window's closing. Elsewhere nothing is watched.

// Watches the display of window, once it is open.
void WatchDisplay(SDL_Window* window);

// True once the display or the window has gone.
bool DisplayGone();

}  // namespace tolv
