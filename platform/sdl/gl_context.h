#pragma once

#include <SDL.h>

namespace tolv {

// Call before creating the window: asks for an OpenGL 3.3 core context.
void RequestGlContextAttributes();

// An OpenGL 3.3 core context made current in window, with the swap waiting for the
// vertical retrace. nullptr when the window offers none; failure then says why.
SDL_GLContext CreateGlContext(SDL_Window* window, char* failure, size_t failureSize);

}  // namespace tolv
