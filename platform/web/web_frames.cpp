// The frame clock: the browser's own loop calls back at every repaint, and a frame runs
// when 16 ms of page time have passed since the last one began, however often the page
// repaints. As on the desktop, a late frame is not made up.

#include <emscripten.h>

#include "platform/platform.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_events.h"

namespace {

constexpr double kFramePeriodMs = 16.0;

struct Loop {
  InputState* input;
  void (*frame)();
  double nextFrameTime;
};

Loop loop;

void Repaint() {
  const double now = emscripten_get_now();
  if (now < loop.nextFrameTime) return;
  loop.nextFrameTime = now + kFramePeriodMs;
  FitCanvasToPage();
  loop.frame();
  if (loop.input->quit) emscripten_cancel_main_loop();
}

}  // namespace

void PlatformRunFrames(InputState* input, void (*frame)()) {
  loop = Loop{input, frame, 0.0};
  ListenToPage(input);
  // Returns at once: the page's loop runs the frames from here on.
  emscripten_set_main_loop(Repaint, 0, 0);
}
