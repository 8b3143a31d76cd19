#pragma once

#include "render/gfx.h"

namespace tolv {

// Showing the finished picture on the page: one WebGL 2 texture, updated once a frame from
// the picture's words and drawn as one quad letterboxed in the canvas, unscaled when the
// canvas is the picture's size and smoothly scaled otherwise. The texture's bytes are the
// words' own (blue, green, red, alpha); the quad's shader puts them back in their places.
//
// A lost context is waited out (the game plays on unseen) and, once the browser restores
// it, the texture and its shader are made anew.

// Makes the texture and its shader in the page's current WebGL 2 context and listens for
// its loss; false, with the reason in why.
bool StartPresenting(const char** why);
void StopPresenting();

// The presenter the drawing hands its pictures to.
GfxPresenter WebPresenter();

}  // namespace tolv
