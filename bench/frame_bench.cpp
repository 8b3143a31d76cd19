// One whole simulated frame of a full row: 16 vessels at mid-game load, each with its two
// substeps and its rules, the score keeping and the panel layout.
#include <benchmark/benchmark.h>

#include "tests/support/allocation_counter.h"
#include "bench/bench_timing.h"
#include "bench/session_fixture.h"
#include "session/frame.h"

namespace tolv {

namespace {

constexpr double kFrameBudgetSeconds = 0.016;

// Every iteration puts the row back as it was, outside the timing, and times one frame;
// the operator new calls made inside the timed frames are counted too.
void BM_SimulateFrame(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  row.Save();
  const int32_t rocks = row.RocksInPlay();
  int64_t allocations = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    row.Restore();
    const int64_t allocationsBefore = AllocationCount();
    const double frame = SecondsOf([&] { SimulateFrame(&row.session, &row.input); });
    allocations += AllocationCount() - allocationsBefore;
    state.SetIterationTime(frame);
    seconds += frame;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["vessels"] = kMaxVessels;
  state.counters["rocks"] = rocks;
  state.counters["budget_pct"] = seconds / frames / kFrameBudgetSeconds * 100.0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  if (allocations != 0) state.SkipWithError("a simulated frame allocated memory");
}
BENCHMARK(BM_SimulateFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tolv
