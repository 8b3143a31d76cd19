#pragma once

#include <SDL.h>

#include "render/gfx.h"

namespace tolv {

// Showing the finished picture in the window: one streaming texture, updated once a frame
// and drawn letterboxed through SDL's renderer, unscaled when the window is the picture's
// size and smoothly scaled otherwise.
//
// Where the GL is a software rasterizer (no graphics card), SDL's software renderer on the
// window's framebuffer, with SDL's framebuffer acceleration off, so that presenting does not
// go through that GL at all; elsewhere SDL's accelerated renderer, waiting for the vertical
// retrace.

enum class PresentPath { Software, Accelerated };

// Which path this machine takes; asked before the window is made (it sets the hint the
// software path needs). The GL's renderer string is read from a context of a hidden window
// made for the question.
PresentPath ChoosePresentPath(char* glRenderer, size_t glRendererSize);

// The renderer and its texture for window, told in the debug log with the GL's name; false,
// with SDL's reason, when neither path gives one.
bool StartPresenting(SDL_Window* window, PresentPath path, const char* glRenderer);
void StopPresenting();

// The presenter the drawing hands its pictures to.
GfxPresenter SdlPresenter();

}  // namespace tolv
