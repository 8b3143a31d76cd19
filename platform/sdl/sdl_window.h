#pragma once

#include <SDL.h>

#include "render/gfx.h"

namespace tolv {

// The desktop backend's window and its context, for the backend's own files and for tests
// that need SDL's view of them. nullptr while no window is open.
SDL_Window* SdlWindow();

// The open window as the drawing sees it: its drawable size and its buffer swap.
GfxDisplay SdlDisplay();

// The program the open window belongs to, naming it in the backend's own messages.
const char* SdlProgramName();

// Sets PlatformFailure() to "what: detail" and returns false.
bool SdlFail(const char* what, const char* detail);

}  // namespace tolv
