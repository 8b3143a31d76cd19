#pragma once

#include "session/input.h"

namespace tolv {

// Turns the page's pointer, wheel and key events into the input state, from now on.
void ListenToPage(InputState* input);

}  // namespace tolv
