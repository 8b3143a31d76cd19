// A split at the head of a row of 15 vessels: SplitVessel copies all 15 slots one place
// to the right with CopyGameVessel, the most a click can cost.
#include <benchmark/benchmark.h>

#include "tests/support/allocation_counter.h"
#include "bench/bench_timing.h"
#include "bench/session_fixture.h"
#include "session/panels.h"

namespace tolv {

namespace {

constexpr int32_t kRowBeforeSplit = kMaxVessels - 1;

// Every slot of the row holds a mid-game copy, so each iteration copies 15 full vessels
// onto 15 full vessels. Only the row's count and glide are put back between iterations.
void BM_SplitVessel(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kRowBeforeSplit);
  SplitVessel(&row.session, 0);  // the spare slot 15 gets a full vessel too
  row.session.vesselCount = kRowBeforeSplit;
  row.session.transitionStep = 0;
  const SessionState before = row.session;
  int64_t allocations = 0;
  for (auto _ : state) {
    row.session = before;
    const int64_t allocationsBefore = AllocationCount();
    state.SetIterationTime(SecondsOf([&] { SplitVessel(&row.session, 0); }));
    allocations += AllocationCount() - allocationsBefore;
  }
  const double splits = static_cast<double>(state.iterations());
  state.counters["copies"] = row.session.vesselCount - 1;
  // Each copy replaces its destination's contact buffer, and nothing else is allocated.
  state.counters["allocs_per_split"] = static_cast<double>(allocations) / splits;
}
BENCHMARK(BM_SplitVessel)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tolv
