#pragma once

#include <cstdint>

namespace tolv {

// Where the 1,024 x 768 picture sits in a window of another size: scaled to fit with its
// aspect kept, centred, black bars on the two other sides.

struct Letterbox {
  int32_t x;  // the picture's left edge in the window
  int32_t y;  // its top edge
  int32_t width;
  int32_t height;
};

Letterbox FitLetterbox(int32_t windowWidth, int32_t windowHeight);

// A window position as a drawing-area pixel, read as an unsigned 16-bit number the way
// the input state keeps it. A position outside the picture maps outside the drawing area
// in every window size: left of or above it become large, right of or below it stay
// beyond the far edge.
int32_t DrawingAreaX(const Letterbox& box, int32_t windowX);
int32_t DrawingAreaY(const Letterbox& box, int32_t windowY);

}  // namespace tolv
