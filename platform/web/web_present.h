#pragma once

#include "render/gfx.h"

namespace tolv {

// Showing the finished picture on the page: the canvas is the picture's own size, kept in
// memory by the browser (not on a graphics card), and each frame puts the whole picture
// into it at once. The page sizes the canvas (index.html): a whole number of screen pixels
// to each picture pixel, pixelated, where that fits; else the canvas fills the page and the
// browser's compositor letterboxes the picture in it, smoothly scaled.
//
// With the picture put whole every frame there is nothing to rebuild when the browser drops
// and restores the canvas's context: the next frame shows again.

// Gives the canvas of that selector the picture's size and a 2D context; false, with the
// reason in why.
bool StartPresenting(const char* selector, const char** why);
void StopPresenting();

// The presenter the drawing hands its pictures to.
GfxPresenter WebPresenter();

}  // namespace tolv
