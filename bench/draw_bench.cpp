// One whole drawn frame of a full row: 16 vessels at mid-game load rendered through the
// real graphics layer into an offscreen context (Mesa's software rasterizer), with the
// draw calls it issues.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "bench/bench_timing.h"
#include "bench/session_fixture.h"
#include "platform/platform.h"
#include "platform/sdl/font_sources.h"
#include "render/draw_frame.h"
#include "render/gfx.h"
#include "render/vessel_glow.h"
#include "render/vessel_renderer.h"
#include "session/panel_layout.h"

namespace tolv {

namespace {

constexpr double kFrameBudgetSeconds = 0.016;

// The most draw calls a frame may take: a fixed part for the screen, a few per vessel.
constexpr int32_t kDrawCallsFixed = 64;
constexpr int32_t kDrawCallsPerVessel = 4;

// A hidden window on SDL's offscreen driver with the game's graphics device in it.
class OffscreenDevice {
 public:
  OffscreenDevice() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#ifdef TOLV_BENCH_FONT_FILE
    PlatformUseFontTexturePath(TOLV_BENCH_FONT_FILE);
#endif
    if (!PlatformOpenWindow(PlatformWindowDef{"tolvarenk-bench", "tolvarenk bench",
                                              kBackBufferWidth, kBackBufferHeight, false, true}) ||
        !PlatformStartDrawing()) {
      failure_ = PlatformFailure();
      return;
    }
    ready_ = true;
  }

  ~OffscreenDevice() {
    PlatformStopDrawing();
    PlatformUseFontTexturePath(nullptr);
    PlatformQuit();
  }

  // False, with the benchmark marked as failed, when there is no offscreen graphics.
  bool Ready(benchmark::State& state) const {
    if (!ready_) state.SkipWithError(("no offscreen graphics: " + failure_).c_str());
    return ready_;
  }

 private:
  bool ready_ = false;
  std::string failure_;
};

// The drawing half of the program's frame. glFinish waits until the rasterizer has really
// drawn it, so the time is the frame's whole cost and not only the handing over.
void DrawWholeFrame(const SessionState* session, HistoryStrip* strip) {
  DrawFrame(session, strip);
  glFinish();
}

void BM_DrawFrame(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  OffscreenDevice device;
  if (!device.Ready(state)) return;
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  HistoryStrip strip;
  StartHistory(&strip);                // as at the program's start: the first strip begins black
  DrawWholeFrame(&row.session, &strip);  // the first frame compiles the rasterizer's shaders
  uint64_t drawCalls = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const uint64_t callsBefore = GfxDrawCallCount();
    const double frame = SecondsOf([&] { DrawWholeFrame(&row.session, &strip); });
    drawCalls += GfxDrawCallCount() - callsBefore;
    state.SetIterationTime(frame);
    seconds += frame;
  }
  const double frames = static_cast<double>(state.iterations());
  const int32_t vessels = row.session.vesselCount;
  state.counters["vessels"] = vessels;
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
  state.counters["draw_call_limit"] = kDrawCallsFixed + kDrawCallsPerVessel * vessels;
  state.counters["budget_pct"] = seconds / frames / kFrameBudgetSeconds * 100.0;
}
BENCHMARK(BM_DrawFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Seconds spent in all frames of each of two ways of drawing timed in turn.
struct InTurn {
  double timed;   // the way whose time is reported
  double beside;  // the other
};

// Frame by frame, the other way first: both see the same machine, however it is loaded.
template <typename Timed, typename Beside>
InTurn TimeInTurn(benchmark::State& state, Timed timed, Beside beside) {
  InTurn total{0.0, 0.0};
  for (auto _ : state) {
    total.beside += beside();
    const double frame = timed();
    state.SetIterationTime(frame);
    total.timed += frame;
  }
  return total;
}

// The frame drawn both ways in turn, frame by frame, so that both see the same machine:
// the glow from centre lines (the time reported) and every segment as nine lines (the
// line_by_line_us counter), with the ratio of the two.
void BM_DrawFrameBesideLineByLine(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  OffscreenDevice device;
  if (!device.Ready(state)) return;
  HistoryStrip strip{};
  auto frameDrawn = [&](GlowDrawing drawing) {
    SetGlowDrawing(drawing);
    return SecondsOf([&] { DrawWholeFrame(&row.session, &strip); });
  };
  const GlowDrawing before = CurrentGlowDrawing();
  frameDrawn(GlowDrawing::LineByLine);  // the first frames compile the rasterizer's shaders
  frameDrawn(GlowDrawing::FromCentreLines);
  uint64_t drawCalls = 0;
  const InTurn total = TimeInTurn(
      state,
      [&] {
        const uint64_t callsBefore = GfxDrawCallCount();
        const double frame = frameDrawn(GlowDrawing::FromCentreLines);
        drawCalls += GfxDrawCallCount() - callsBefore;
        return frame;
      },
      [&] { return frameDrawn(GlowDrawing::LineByLine); });
  const double fast = total.timed;
  const double reference = total.beside;
  SetGlowDrawing(before);
  const double frames = static_cast<double>(state.iterations());
  state.counters["line_by_line_us"] = reference / frames * 1e6;
  state.counters["to_line_by_line"] = fast / reference;
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
  state.counters["budget_pct"] = fast / frames / kFrameBudgetSeconds * 100.0;
}
BENCHMARK(BM_DrawFrameBesideLineByLine)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame drawn with the history strip kept both ways in turn, frame by frame: as a
// ring (the time reported) and scrolled by copying (the scrolled_us counter). The two
// strips go on from frame to frame as in the game, over the same textures: each draws
// over the other's rows, which changes what the rows hold but not a frame's work.
void BM_DrawFrameBesideScrolledHistory(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  OffscreenDevice device;
  if (!device.Ready(state)) return;
  HistoryStrip ringStrip;
  HistoryStrip scrolledStrip;
  StartHistory(&ringStrip, HistoryKeeping::Ring);
  StartHistory(&scrolledStrip, HistoryKeeping::Scrolling);
  auto frameDrawn = [&](HistoryKeeping keeping) {
    HistoryStrip* strip = keeping == HistoryKeeping::Ring ? &ringStrip : &scrolledStrip;
    return SecondsOf([&] { DrawWholeFrame(&row.session, strip); });
  };
  frameDrawn(HistoryKeeping::Scrolling);  // the first frames compile the rasterizer's shaders
  frameDrawn(HistoryKeeping::Ring);
  const InTurn total =
      TimeInTurn(state, [&] { return frameDrawn(HistoryKeeping::Ring); },
                 [&] { return frameDrawn(HistoryKeeping::Scrolling); });
  const double frames = static_cast<double>(state.iterations());
  state.counters["scrolled_us"] = total.beside / frames * 1e6;
  state.counters["to_scrolled"] = total.timed / total.beside;
}
BENCHMARK(BM_DrawFrameBesideScrolledHistory)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame's two parts apart, to see where its time goes: the frame with nothing drawn
// (clear, present), and the 16 vessels alone, each through its canvas onto its panel.
void BM_DrawEmptyFrame(benchmark::State& state) {
  OffscreenDevice device;
  if (!device.Ready(state)) return;
  auto emptyFrame = [] {
    GfxBeginFrame();
    GfxEndFrame();
    glFinish();
  };
  emptyFrame();  // the first frame compiles the rasterizer's shaders
  for (auto _ : state) state.SetIterationTime(SecondsOf(emptyFrame));
}
BENCHMARK(BM_DrawEmptyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame drawn straight into the window (the time reported) and into a back buffer of
// our own copied into it (the own_back_buffer_us counter), in turn frame by frame.
template <typename DrawOne>
void TimeBesideOwnBackBuffer(benchmark::State& state, DrawOne drawOne) {
  auto frameIn = [&](GfxBackBufferPlace place) {
    GfxPlaceBackBuffer(place);
    glFinish();  // the buffer taking over is cleared: not part of the frame
    return SecondsOf(drawOne);
  };
  const GfxBackBufferPlace before = GfxCurrentBackBufferPlace();
  frameIn(GfxBackBufferPlace::OwnTarget);  // the first frames compile the rasterizer's shaders
  frameIn(GfxBackBufferPlace::WindowWhenItFits);
  if (!GfxDrawsIntoWindow()) state.SkipWithError("the window cannot take the picture itself");
  const InTurn total = TimeInTurn(
      state, [&] { return frameIn(GfxBackBufferPlace::WindowWhenItFits); },
      [&] { return frameIn(GfxBackBufferPlace::OwnTarget); });
  GfxPlaceBackBuffer(before);
  const double frames = static_cast<double>(state.iterations());
  state.counters["own_back_buffer_us"] = total.beside / frames * 1e6;
  state.counters["to_own_back_buffer"] = total.timed / total.beside;
}

void BM_DrawFrameBesideOwnBackBuffer(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  OffscreenDevice device;
  if (!device.Ready(state)) return;
  HistoryStrip strip{};
  StartHistory(&strip);
  TimeBesideOwnBackBuffer(state, [&] { DrawWholeFrame(&row.session, &strip); });
}
BENCHMARK(BM_DrawFrameBesideOwnBackBuffer)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DrawEmptyFrameBesideOwnBackBuffer(benchmark::State& state) {
  OffscreenDevice device;
  if (!device.Ready(state)) return;
  TimeBesideOwnBackBuffer(state, [] {
    GfxBeginFrame();
    GfxEndFrame();
    glFinish();
  });
}
BENCHMARK(BM_DrawEmptyFrameBesideOwnBackBuffer)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every outline segment is drawn as nine lines: eight glow copies and the line itself.
int32_t OutlineLines(const SessionState& session) {
  constexpr int32_t kLinesPerSegment = 9;
  int32_t segments = 0;
  for (int32_t i = 0; i < session.vesselCount; i++) {
    const GameVessel& vessel = session.vessels[i];
    for (int32_t r = 1; r < kMaxRocks; r++) {  // the wall is never drawn
      if (vessel.rock[r].state != kStateFree) segments += vessel.rock[r].nRockVertex;
    }
  }
  return segments * kLinesPerSegment;
}

void BM_DrawVessels(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  OffscreenDevice device;
  if (!device.Ready(state)) return;
  const SessionState& session = row.session;
  auto drawVessels = [&] {
    for (int32_t i = 0; i < session.vesselCount; i++) {
      DrawVessel(&session.vessels[i], static_cast<int32_t>(session.panelX[i]),
                 PanelTopAt(session.panelWidth), static_cast<int32_t>(session.panelWidth));
    }
    glFinish();
  };
  GfxSetRenderTarget(BackBufferSurface);
  drawVessels();
  uint64_t drawCalls = 0;
  for (auto _ : state) {
    const uint64_t callsBefore = GfxDrawCallCount();
    state.SetIterationTime(SecondsOf(drawVessels));
    drawCalls += GfxDrawCallCount() - callsBefore;
  }
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / state.iterations();
  state.counters["lines"] = OutlineLines(session);
}
BENCHMARK(BM_DrawVessels)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tolv
