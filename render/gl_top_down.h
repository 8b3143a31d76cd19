#pragma once

namespace tolv {

// Drawing into the window's own framebuffer with the picture's rows top-down: the GL is
// told that clip space's top is the window's top row (clip origin upper left), so the
// window's rows land in memory as a target texture's do and every primitive covers the
// same pixels, through the same arithmetic and tie rules, as in a target of our own.
// Needs OpenGL 4.5 or ARB_clip_control (never OpenGL ES), and a window of 8 bits each of
// red, green and blue, as the targets have, so that blending rounds alike; alpha is never
// blended from, so a window without it shows the same picture (and reads back opaque).
// Asked with the window's framebuffer bound.
bool GlCanDrawTopDown();

// Top-down for the window, or the GL's own bottom-up origin for targets. The GL decides
// which way a triangle turns before the origin is applied, so culling stays as it is.
void GlDrawTopDown(bool topDown);

}  // namespace tolv
