#pragma once

#include "session/input.h"

namespace tolv {

// Turns the page's pointer, touch, wheel and key events, its pause button and its hiding
// into the input state, from now on (called again, into the new state from then on).
void ListenToPage(InputState* input);

// A finger held on the picture long enough is a right click there, told once per touch;
// read before each frame, while the finger is still down.
void ReadHeldFinger();

}  // namespace tolv
