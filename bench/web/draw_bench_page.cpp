// The drawn frame's cost in a browser, beside BM_DrawFrame's on the desktop: the same full
// row of 16 mid-game vessels drawn through the page's WebGL 2 with the game's own drawing,
// each frame waited for by reading a pixel back (a browser's glFinish does not wait). The
// milliseconds per frame of each repetition end up in window.tolvarenkBench.

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "bench/shell_fixture.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "session/shell_state.h"
#include "session/start_up.h"

namespace tolv {

namespace {

constexpr int kRepetitions = 5;
constexpr int kFramesPerRepetition = 40;

ShellFixture* row = nullptr;
HistoryStrip strip;
int repetitions = 0;
bool warmedUp = false;
double msPerFrame[kRepetitions];

EM_JS(void, Report, (const double* values, int count), {
  window.tolvarenkBench = Array.from(HEAPF64.subarray(values >> 3, (values >> 3) + count));
});

EM_JS(void, ReportFailure, (const char* text), {
  window.tolvarenkBench = UTF8ToString(text);
});

void DrawWaited() {
  DrawFrame(&row->shell, &strip);
  unsigned char pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

// One repetition a repaint, so the page stays alive between them.
EM_BOOL Repaint(double, void*) {
  if (!warmedUp) {
    DrawWaited();  // the first frame compiles the rasterizer's shaders
    warmedUp = true;
    return EM_TRUE;
  }
  const double start = emscripten_get_now();
  for (int i = 0; i < kFramesPerRepetition; ++i) DrawWaited();
  msPerFrame[repetitions++] = (emscripten_get_now() - start) / kFramesPerRepetition;
  if (repetitions < kRepetitions) return EM_TRUE;
  Report(msPerFrame, kRepetitions);
  return EM_FALSE;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main() {
  StartUpVesselSlots();
  static ShellFixture fixture;
  fixture.SetUpMidGameRow(kMaxVessels);
  row = &fixture;
  if (!PlatformOpenWindow(DefaultWindowDef()) || !PlatformStartDrawing()) {
    ReportFailure(PlatformFailure());
    return 0;
  }
  StartHistory(&strip);
  emscripten_request_animation_frame_loop(Repaint, nullptr);
  return 0;
}
