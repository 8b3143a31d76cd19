#include "platform/web/web_events.h"

#include <emscripten/html5.h>

#include "platform/web/web_canvas.h"
#include "session/letterbox.h"

namespace tolv {

namespace {

// The DOM's button numbers and held-button bits.
constexpr unsigned short kDomLeft = 0;
constexpr unsigned short kDomRight = 2;
constexpr unsigned short kDomHeldLeft = 1;
constexpr unsigned short kDomHeldRight = 2;

InputState* input = nullptr;

EM_BOOL ButtonDown(int, const EmscriptenMouseEvent* press, void*) {
  int32_t width = 0;
  int32_t height = 0;
  CanvasCssSize(&width, &height);
  const Letterbox box = FitLetterbox(width, height);
  const int32_t x = DrawingAreaX(box, static_cast<int32_t>(press->targetX));
  const int32_t y = DrawingAreaY(box, static_cast<int32_t>(press->targetY));
  // The press carries every button held at that moment, the new one included.
  int32_t held = input->heldButtons;
  if (press->buttons & kDomHeldLeft) held |= kButtonLeft;
  if (press->buttons & kDomHeldRight) held |= kButtonRight;
  if (press->button == kDomLeft) InputLeftButtonDown(input, held | kButtonLeft, x, y);
  if (press->button == kDomRight) InputRightButtonDown(input, held | kButtonRight, x, y);
  return press->button == kDomLeft || press->button == kDomRight;
}

EM_BOOL ButtonUp(int, const EmscriptenMouseEvent* release, void*) {
  if (release->button == kDomLeft) InputLeftButtonUp(input);
  if (release->button == kDomRight) InputRightButtonUp(input);
  return EM_FALSE;
}

// A turn away from the player (negative deltaY, the page scrolling up) resumes, as the
// wheel's forward notch does; toward the player pauses. One event counts as one notch.
EM_BOOL Wheel(int, const EmscriptenWheelEvent* wheel, void*) {
  if (wheel->deltaY < 0) InputWheel(input, kWheelNotch);
  if (wheel->deltaY > 0) InputWheel(input, -kWheelNotch);
  return EM_TRUE;
}

// The replay viewer's keys by their DOM key codes, as on the desktop: P, the full stop, the
// arrows and Home. None of them is the game's.
struct ViewerCode {
  int32_t code;
  ViewerKey key;
};
constexpr ViewerCode kViewerCodes[] = {
    {80, ViewerKey::Pause},   {190, ViewerKey::Step}, {38, ViewerKey::Faster},
    {40, ViewerKey::Slower},  {36, ViewerKey::Start}, {37, ViewerKey::Back},
    {39, ViewerKey::Forward},
};

// The DOM's key codes for the keys the game reads are the game's own: space 32, Escape 27.
// Auto-repeats arrive as further key-downs, as on the desktop.
EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* key, void*) {
  const int32_t code = static_cast<int32_t>(key->keyCode);
  if (code == 0) return EM_FALSE;
  InputKeyDown(input, code);
  // With a modifier held the key is the browser's (Ctrl+P prints).
  const bool plain = !key->ctrlKey && !key->metaKey && !key->altKey;
  bool viewer = false;
  for (const ViewerCode& entry : kViewerCodes) {
    if (!plain || entry.code != code) continue;
    InputViewerKey(input, entry.key);
    viewer = true;
  }
  // Space and the viewer's keys would scroll the page; every other key keeps its meaning to
  // the browser.
  return code == kKeySpace || code == kKeyEscape || viewer;
}

}  // namespace

void ListenToPage(InputState* state) {
  input = state;
  emscripten_set_mousedown_callback(kCanvasSelector, nullptr, EM_TRUE, ButtonDown);
  // Releases are heard anywhere, as the desktop's captured mouse hears them.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, ButtonUp);
  emscripten_set_wheel_callback(kCanvasSelector, nullptr, EM_TRUE, Wheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, KeyDown);
}

}  // namespace tolv
