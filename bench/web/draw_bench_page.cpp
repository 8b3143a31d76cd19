// The drawn frame's cost in a browser, beside BM_DrawFrame's and BM_DrawEmptyFrame's on the
// desktop: the same full row of 16 mid-game vessels drawn by the game's own drawing and
// shown in the page's canvas, then the frame with nothing drawn; the picture is in the
// canvas when each frame returns. The milliseconds per frame of each repetition end up in
// window.tolvarenkBench.drawn and .empty.

#include <emscripten.h>
#include <emscripten/html5.h>

#include "bench/session_fixture.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "render/gfx.h"
#include "session/session_state.h"
#include "session/start_up.h"

namespace tolv {

namespace {

constexpr int kRepetitions = 5;
constexpr int kFramesPerRepetition = 40;

SessionFixture* row = nullptr;
HistoryStrip strip;

void DrawRow() {
  DrawFrame(&row->session, &strip);
}

// The frame with nothing drawn (clear, present), as BM_DrawEmptyFrame.
void DrawNothing() {
  GfxBeginFrame();
  GfxEndFrame();
}

struct Phase {
  void (*draw)();
  double msPerFrame[kRepetitions];
};

Phase phases[2] = {{DrawRow, {}}, {DrawNothing, {}}};
int phase = 0;
int repetition = -1;  // -1: the warm-up frame

// clang-format off
EM_JS(void, Report, (const double* drawn, const double* empty, int count), {
  function read(at) { return Array.from(HEAPF64.subarray(at >> 3, (at >> 3) + count)); }
  window.tolvarenkBench = {drawn: read(drawn), empty: read(empty)};
});
// clang-format on

EM_JS(void, ReportFailure, (const char* text), { window.tolvarenkBench = UTF8ToString(text); });

// One repetition a repaint, so the page stays alive between them.
EM_BOOL Repaint(double, void*) {
  Phase& now = phases[phase];
  if (repetition < 0) {
    now.draw();
    repetition = 0;
    return EM_TRUE;
  }
  const double start = emscripten_get_now();
  for (int i = 0; i < kFramesPerRepetition; ++i) now.draw();
  now.msPerFrame[repetition++] = (emscripten_get_now() - start) / kFramesPerRepetition;
  if (repetition < kRepetitions) return EM_TRUE;
  if (++phase < 2) {
    repetition = -1;
    return EM_TRUE;
  }
  Report(phases[0].msPerFrame, phases[1].msPerFrame, kRepetitions);
  return EM_FALSE;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main() {
  StartUpVesselSlots();
  static SessionFixture fixture;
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
