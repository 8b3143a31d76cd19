// The headless runner's speed: a long scripted game driven through SimulateFrame, as
// tolvarenk-sim runs it, counted in vessel-frames per second.
#include <benchmark/benchmark.h>

#include "tests/support/allocation_counter.h"
#include "bench/bench_positions.h"
#include "bench/bench_timing.h"
#include "bench/session_fixture.h"
#include "session/frame.h"
#include "session/panel_layout.h"

namespace tolv {

namespace {

// One minute of play at one frame every 16 ms.
constexpr int32_t kGameFrames = 3750;

// Left click on the middle of the first panel, as a player splitting the row would.
void ClickFirstPanel(SessionState* session, InputState* input) {
  const int32_t x = static_cast<int32_t>(session->panelX[0] + session->panelWidth / 2.0f);
  const int32_t y = kScreenMiddleY;
  InputLeftButtonDown(input, kButtonLeft, x, y);
  InputLeftButtonUp(input);
}

// The script: from the title screen, split the first panel whenever the panels stand
// still until 16 vessels play, then let them play out the minute. Frames with a click may
// allocate (each copy gets its own contact buffer); every other frame must not.
void BM_ScriptedGame(benchmark::State& state) {
  SessionFixture row;
  double totalSeconds = 0.0;
  int64_t vesselFrames = 0;
  int64_t quietAllocations = 0;
  for (auto _ : state) {
    row.SetUpTitleScreen();
    const double game = SecondsOf([&] {
      for (int32_t frame = 0; frame < kGameFrames; frame++) {
        const bool click = row.session.vesselCount < kMaxVessels && row.session.transitionStep == 0;
        if (click) ClickFirstPanel(&row.session, &row.input);
        const int64_t allocationsBefore = AllocationCount();
        SimulateFrame(&row.session, &row.input);
        if (!click) quietAllocations += AllocationCount() - allocationsBefore;
        vesselFrames += row.session.vesselCount;
      }
    });
    state.SetIterationTime(game);
    totalSeconds += game;
  }
  const double games = static_cast<double>(state.iterations());
  state.counters["vessel_frames"] = static_cast<double>(vesselFrames) / games;
  state.counters["vessel_frames_per_s"] = static_cast<double>(vesselFrames) / totalSeconds;
  state.counters["allocs_in_quiet_frames"] = static_cast<double>(quietAllocations);
  if (quietAllocations != 0) state.SkipWithError("a frame without a click allocated memory");
}
BENCHMARK(BM_ScriptedGame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tolv
