// The frame clock: the browser calls back at every repaint with the page time of that
// repaint, and a frame runs when 16 ms of page time have passed since the last one began,
// however often the page repaints (each repaint of a 60 Hz screen, every other one of a
// 120 Hz screen). As on the desktop, a late frame is not made up.

#include <emscripten/html5.h>

#include "platform/platform.h"
#include "platform/web/web_events.h"

namespace tolv {

namespace {

constexpr double kFramePeriodMs = 16.0;

struct Loop {
  InputState* input;
  void (*frame)();
  double nextFrameTime;
  bool running;  // the page's repaints call Repaint
};

Loop loop;

// The repaint's own time rather than the clock's reading inside the callback: repaints
// 16.7 ms apart could otherwise read as 15.9 ms apart and lose every other frame.
EM_BOOL Repaint(double pageTimeMs, void*) {
  if (pageTimeMs < loop.nextFrameTime) return EM_TRUE;
  loop.nextFrameTime = pageTimeMs + kFramePeriodMs;
  ReadHeldFinger();
  loop.frame();
  loop.running = !loop.input->quit;  // false ends the page's loop
  return loop.running ? EM_TRUE : EM_FALSE;
}

}  // namespace

// Called again (the page plays another game), the loop that still runs, if one does, runs
// the new frames: one loop, never two at once.
void PlatformRunFrames(InputState* input, void (*frame)()) {
  const bool running = loop.running;
  loop = Loop{input, frame, 0.0, true};
  ListenToPage(input);
  // Returns at once: the page's repaints run the frames from here on.
  if (!running) emscripten_request_animation_frame_loop(Repaint, nullptr);
}

}  // namespace tolv
