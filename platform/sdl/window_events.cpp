#include "platform/sdl/window_events.h"

#include "session/letterbox.h"

namespace tolv {

namespace {

Capture ButtonDown(const SDL_MouseButtonEvent& press, const Letterbox& box, InputState* input) {
  int32_t x = DrawingAreaX(box, press.x);
  int32_t y = DrawingAreaY(box, press.y);
  // The press carries every button held at that moment, the new one included.
  if (press.button == SDL_BUTTON_LEFT)
    return InputLeftButtonDown(input, input->heldButtons | kButtonLeft, x, y);
  if (press.button == SDL_BUTTON_RIGHT)
    return InputRightButtonDown(input, input->heldButtons | kButtonRight, x, y);
  return Capture::Keep;
}

Capture ButtonUp(const SDL_MouseButtonEvent& release, InputState* input) {
  if (release.button == SDL_BUTTON_LEFT) return InputLeftButtonUp(input);
  if (release.button == SDL_BUTTON_RIGHT) return InputRightButtonUp(input);
  return Capture::Keep;
}

void Wheel(const SDL_MouseWheelEvent& wheel, InputState* input) {
  int32_t notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  if (notches != 0) InputWheel(input, notches * kWheelNotch);
}

// The replay viewer's keys, none of which the game reads: P, the full stop, the arrows and
// Home.
struct ViewerCode {
  SDL_Keycode code;
  ViewerKey key;
};
constexpr ViewerCode kViewerCodes[] = {
    {SDLK_p, ViewerKey::Pause},       {SDLK_PERIOD, ViewerKey::Step}, {SDLK_UP, ViewerKey::Faster},
    {SDLK_DOWN, ViewerKey::Slower},   {SDLK_HOME, ViewerKey::Start},  {SDLK_LEFT, ViewerKey::Back},
    {SDLK_RIGHT, ViewerKey::Forward},
};

void ViewerKeyDown(SDL_Keycode code, InputState* input) {
  for (const ViewerCode& entry : kViewerCodes) {
    if (entry.code == code) InputViewerKey(input, entry.key);
  }
}

}  // namespace

Capture TranslateWindowEvent(const SDL_Event& event, int32_t windowWidth, int32_t windowHeight,
                             InputState* input) {
  switch (event.type) {
    case SDL_QUIT:
      InputDestroy(input);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) InputDestroy(input);
      break;
    case SDL_KEYDOWN:
      // SDL's codes for the keys the game reads are the same as the game's: space 32,
      // Escape 27. Auto-repeats arrive as further key-downs.
      InputKeyDown(input, static_cast<int32_t>(event.key.keysym.sym));
      ViewerKeyDown(event.key.keysym.sym, input);
      break;
    case SDL_MOUSEBUTTONDOWN:
      return ButtonDown(event.button, FitLetterbox(windowWidth, windowHeight), input);
    case SDL_MOUSEBUTTONUP:
      return ButtonUp(event.button, input);
    case SDL_MOUSEWHEEL:
      Wheel(event.wheel, input);
      break;
    default:
      break;
  }
  return Capture::Keep;
}

void ApplyCapture(Capture capture) {
  if (capture == Capture::Take) SDL_CaptureMouse(SDL_TRUE);
  if (capture == Capture::Release) SDL_CaptureMouse(SDL_FALSE);
}

bool IsFullScreenKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11;
}

}  // namespace tolv
