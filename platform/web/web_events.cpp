#include "platform/web/web_events.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

#include "platform/web/web_canvas.h"
#include "session/letterbox.h"

namespace tolv {

namespace {

// The DOM's button numbers and held-button bits.
constexpr unsigned short kDomLeft = 0;
constexpr unsigned short kDomRight = 2;
constexpr unsigned short kDomHeldLeft = 1;
constexpr unsigned short kDomHeldRight = 2;

// A finger held this long removes a vessel, as a right click does; a shorter tap splits, as
// a left click does. Half a second is what a phone takes for a long press.
constexpr double kLongPressMs = 500.0;

InputState* input = nullptr;

// The finger that went down first, while it is down: where, and since when.
struct Finger {
  bool down;
  bool pressedLong;  // its long press has removed already; its lift does nothing more
  long identifier;
  double sinceMs;
  int32_t x;  // the drawing-area pixel it went down on
  int32_t y;
};
Finger finger;

// A position in the canvas, in CSS pixels, as the drawing-area pixel under it.
void PicturePixel(long canvasX, long canvasY, int32_t* x, int32_t* y) {
  int32_t width = 0;
  int32_t height = 0;
  CanvasCssSize(&width, &height);
  const Letterbox box = FitLetterbox(width, height);
  *x = DrawingAreaX(box, static_cast<int32_t>(canvasX));
  *y = DrawingAreaY(box, static_cast<int32_t>(canvasY));
}

EM_BOOL ButtonDown(int, const EmscriptenMouseEvent* press, void*) {
  int32_t x = 0;
  int32_t y = 0;
  PicturePixel(press->targetX, press->targetY, &x, &y);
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

// Taps and long presses are clicks at the pixel the finger went down on, with the buttons
// pressed and released at once. Only the first finger counts; others are ignored until it
// lifts. Handled, they neither scroll nor zoom the page nor come again as mouse events.
EM_BOOL TouchStart(int, const EmscriptenTouchEvent* event, void*) {
  for (int i = 0; i < event->numTouches && !finger.down; ++i) {
    const EmscriptenTouchPoint& point = event->touches[i];
    if (!point.isChanged) continue;
    finger = Finger{true, false, point.identifier, emscripten_get_now(), 0, 0};
    PicturePixel(point.targetX, point.targetY, &finger.x, &finger.y);
  }
  return EM_TRUE;
}

EM_BOOL TouchEnd(int type, const EmscriptenTouchEvent* event, void*) {
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& point = event->touches[i];
    if (!finger.down || !point.isChanged || point.identifier != finger.identifier) continue;
    finger.down = false;
    if (type == EMSCRIPTEN_EVENT_TOUCHEND && !finger.pressedLong) {
      InputFingerPress(input, kButtonLeft, finger.x, finger.y);
    }
  }
  return EM_TRUE;
}

// The page's pause button is the space bar.
EM_BOOL PauseButton(int, const EmscriptenMouseEvent*, void*) {
  InputKeyDown(input, kKeySpace);
  return EM_TRUE;
}

// A page that is hidden pauses as the wheel's backward notch does (a pause, never a resume),
// so the banner is up when the player comes back and play goes on only when they say so.
EM_BOOL VisibilityChange(int, const EmscriptenVisibilityChangeEvent* change, void*) {
  if (change->hidden) InputWheel(input, -kWheelNotch);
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

void ReadHeldFinger() {
  if (!finger.down || finger.pressedLong || emscripten_get_now() - finger.sinceMs < kLongPressMs)
    return;
  finger.pressedLong = true;
  InputFingerPress(input, kButtonRight, finger.x, finger.y);
}

void ListenToPage(InputState* state) {
  input = state;
  finger = Finger{};
  // The listeners read through input: a session started again is heard by the same ones.
  static bool listening = false;
  if (listening) return;
  listening = true;
  emscripten_set_touchstart_callback(kCanvasSelector, nullptr, EM_TRUE, TouchStart);
  emscripten_set_touchend_callback(kCanvasSelector, nullptr, EM_TRUE, TouchEnd);
  emscripten_set_touchcancel_callback(kCanvasSelector, nullptr, EM_TRUE, TouchEnd);
  emscripten_set_click_callback(kPauseButtonSelector, nullptr, EM_FALSE, PauseButton);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChange);
  emscripten_set_mousedown_callback(kCanvasSelector, nullptr, EM_TRUE, ButtonDown);
  // Releases are heard anywhere, as the desktop's captured mouse hears them.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, ButtonUp);
  emscripten_set_wheel_callback(kCanvasSelector, nullptr, EM_TRUE, Wheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, KeyDown);
}

}  // namespace tolv
