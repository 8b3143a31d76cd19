#pragma once

#include <SDL.h>

#include <cstdint>

#include "session/input.h"

namespace tolv {

// Turns one window event into the input state. Positions are mapped from the window
// (windowWidth x windowHeight, in the units of the events) into the drawing area through
// the letterbox the picture is shown in. Returns what to do with the mouse capture.
Capture TranslateWindowEvent(const SDL_Event& event, int32_t windowWidth, int32_t windowHeight,
                             InputState* input);

// Applies a capture answer to the mouse.
void ApplyCapture(Capture capture);

// F11 switches the window's full screen: the window's own business, never the game's.
bool IsFullScreenKey(const SDL_Event& event);

}  // namespace tolv
