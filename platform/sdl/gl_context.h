#pragma once

#include <SDL.h>

namespace tolv {

// Call before creating the window: asks for an OpenGL 3.3 core context. A window never
// shown keeps alpha as the drawing's own targets do, so its pictures read back alike; a
// shown one asks for none, which the screen would not show and a desktop might blend.
void RequestGlContextAttributes(bool offscreen);

// An OpenGL 3.3 core context made current in window, with the swap waiting for the
// vertical retrace. nullptr when the window offers none; failure then says why.
SDL_GLContext CreateGlContext(SDL_Window* window, char* failure, size_t failureSize);

}  // namespace tolv
