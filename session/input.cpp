#include "session/input.h"

#include <cstdint>
#include <limits>

namespace tolv {

namespace {

// Positions arrive as the two 16-bit halves of one word, each read unsigned: a press left
// of or above the drawing area (possible while the mouse is captured) lands far away.
int32_t Unsigned16(int32_t value) {
  return value & 0xFFFF;
}

void RecordPress(InputState* input, int32_t buttonBits, int32_t x, int32_t y) {
  input->clickButtons = buttonBits & (kButtonLeft | kButtonRight);
  input->clickX = Unsigned16(x);
  input->clickY = Unsigned16(y);
  input->clickByFinger = false;
}

Capture ReleaseButton(InputState* input, int32_t button) {
  input->heldButtons &= ~button;
  return input->heldButtons == 0 ? Capture::Release : Capture::Keep;
}

}  // namespace

Capture InputLeftButtonDown(InputState* input, int32_t buttonBits, int32_t x, int32_t y) {
  RecordPress(input, buttonBits, x, y);
  input->heldButtons |= kButtonLeft;
  return Capture::Take;
}

Capture InputRightButtonDown(InputState* input, int32_t buttonBits, int32_t x, int32_t y) {
  RecordPress(input, buttonBits, x, y);
  input->heldButtons |= kButtonRight;
  return Capture::Keep;  // only a left press captures the mouse
}

Capture InputLeftButtonUp(InputState* input) {
  return ReleaseButton(input, kButtonLeft);
}

Capture InputRightButtonUp(InputState* input) {
  return ReleaseButton(input, kButtonRight);
}

void InputFingerPress(InputState* input, int32_t button, int32_t x, int32_t y) {
  RecordPress(input, button, x, y);
  input->clickByFinger = true;
}

void InputWheel(InputState* input, int32_t delta) {
  // Only the sign of the sum is ever read; saturate rather than wrap so a flood of turns
  // in one direction can never flip it.
  int64_t sum = int64_t{input->wheelDelta} + delta;
  if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) sum = std::numeric_limits<int32_t>::min();
  input->wheelDelta = static_cast<int32_t>(sum);
}

void InputKeyDown(InputState* input, int32_t keyCode) {
  if (keyCode == kKeyEscape) {
    input->quit = true;
    return;
  }
  input->lastKey = keyCode;
}

void InputViewerKey(InputState* input, ViewerKey key) {
  if (input->viewerKeyCount < kMaxViewerKeys) input->viewerKeys[input->viewerKeyCount++] = key;
}

void InputDestroy(InputState* input) {
  input->quit = true;
}

}  // namespace tolv
