#pragma once

#include <cstdint>

namespace tolv {

// The window's input state, written between frames and consumed by the frame.
// Platform-free: the window layer turns its events into these calls.

constexpr int32_t kButtonLeft = 1;
constexpr int32_t kButtonRight = 2;
constexpr int32_t kKeyEscape = 27;
constexpr int32_t kKeySpace = 32;
constexpr int32_t kWheelNotch = 120;

// The replay viewer's keys, which the game itself does not read (session/replay_viewer.h).
enum class ViewerKey : uint8_t { Pause, Step, Faster, Slower, Start, Back, Forward };
constexpr int32_t kMaxViewerKeys = 8;  // pressed between two paced frames; more are dropped

struct InputState {
  int32_t clickButtons;  // button bits of the latest press; not 0 = a click is pending
  int32_t clickX;        // position of that press, each read as unsigned 16-bit
  int32_t clickY;
  int32_t heldButtons;   // buttons held down, for the mouse capture
  int32_t wheelDelta;    // summed since the frame last consumed it
  int32_t lastKey;       // latest key-down other than Escape; 0 = none
  bool quit;             // Escape or the window's destruction asked to end the loop
  ViewerKey viewerKeys[kMaxViewerKeys];  // in the order pressed, for the replay viewer
  int32_t viewerKeyCount;
  bool clickByFinger;  // the pending click is a finger's tap or long press
};

enum class Capture { Keep, Take, Release };

// buttonBits: the buttons held at the moment of the press (kButtonLeft | kButtonRight),
// including the one just pressed. x and y are drawing-area pixels.
Capture InputLeftButtonDown(InputState* input, int32_t buttonBits, int32_t x, int32_t y);
Capture InputRightButtonDown(InputState* input, int32_t buttonBits, int32_t x, int32_t y);
Capture InputLeftButtonUp(InputState* input);
Capture InputRightButtonUp(InputState* input);
// A finger's tap (kButtonLeft) or long press (kButtonRight) at x, y: a press of that button
// released at once, which holds nothing down.
void InputFingerPress(InputState* input, int32_t button, int32_t x, int32_t y);
void InputWheel(InputState* input, int32_t delta);
void InputKeyDown(InputState* input, int32_t keyCode);
// A viewer key, besides its key-down: the viewer reads it while a replay plays, and the
// game never does.
void InputViewerKey(InputState* input, ViewerKey key);
void InputDestroy(InputState* input);

}  // namespace tolv
