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

// What the frame loop does with an event before translating it.
enum class EventUse {
  Translate,         // into the input state
  ToggleFullScreen,  // F11: the window's own business, not the game's
  PlayerInput,       // a click, key or wheel turn of the player's (dropped while a script plays)
};

// Quitting (Escape, closing) is never the player's input to drop; everything that is not
// a click, a key or the wheel is translated as usual.
EventUse ClassifyWindowEvent(const SDL_Event& event);

}  // namespace tolv
