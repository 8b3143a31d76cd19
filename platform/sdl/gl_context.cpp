/*
 * Sets up OpenGL through SDL in two steps around the window's creation: the attributes come first,
 * because SDL reads them when it makes the window, and the context is made afterwards. A failure
 * leaves no context behind and a text saying which step failed.
 */
#include "platform/sdl/gl_context.h"

#include <cstdio>

#include "render/gl_driver_leaks.h"

namespace tolv {

void RequestGlContextAttributes(bool offscreen) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, offscreen ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SDL_GLContext CreateGlContext(SDL_Window* window, char* failure, size_t failureSize) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  KeepGlDriverMapped();  // loaded by now, whether the context could be made or not
  if (context == nullptr) {
    std::snprintf(failure, failureSize, "cannot create an OpenGL 3.3 core context: %s",
                  SDL_GetError());
    return nullptr;
  }
  if (SDL_GL_MakeCurrent(window, context) != 0) {
    // The text is written before the context is deleted, since deleting it could replace SDL's
    // error message.
    std::snprintf(failure, failureSize, "cannot make the OpenGL context current: %s",
                  SDL_GetError());
    SDL_GL_DeleteContext(context);
    return nullptr;
  }
  // Acts on the current context, so it must follow SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(1);
  return context;
}

}  // namespace tolv
