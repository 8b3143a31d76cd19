#pragma once

#include <SDL.h>

#include "render/gfx.h"

namespace tolv {

// The desktop backend's window, for the backend's own files and for tests that need SDL's
// view of it. nullptr while no window is open.
SDL_Window* SdlWindow();

// Pulls the window back within the largest side the presenting takes, should the window
// system have made it larger (the window's own maximum is not always kept to).
void KeepWindowWithinLargestSide();

// The program the open window belongs to, naming it in the backend's own messages.
const char* SdlProgramName();

// Sets PlatformFailure() to "what: detail" and returns false.
bool SdlFail(const char* what, const char* detail);

}  // namespace tolv
