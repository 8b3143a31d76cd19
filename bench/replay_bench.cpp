// Replays of a long recording of a full row: verifying one to its end, and the viewer's
// seeks within it, cold (nothing played yet) and once its snapshots are taken.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "bench/bench_timing.h"
#include "session/kept_session.h"
#include "session/replay_viewer.h"
#include "session/script_file.h"
#include "session/summary.h"
#include "session/vessel_slots.h"

namespace tolv {

namespace {

// Five and a half minutes of play, sixteen vessels from frame 210 on.
constexpr int32_t kRecordingFrames = 20000;
constexpr char kProgram[] = "tolvarenk-bench";

// The recording a window would keep of the session: split the first panel on every frame
// a glide allows, from the title screen to a full row, then play on.
std::string RecordFullRow() {
  DestroyVesselSlots();
  ConstructVesselSlots();
  FILE* file = std::tmpfile();
  KeptSession kept;
  PrepareKeptSession(&kept, kProgram, 3, nullptr);
  if (file == nullptr || !KeepRecording(&kept, file, "full_row.script")) std::abort();
  StartKeptSession(&kept, VesselSlots());
  while (kept.framesRun < kRecordingFrames) {
    if (kept.framesRun <= 210 && kept.framesRun % 15 == 0) {
      const int32_t x = kept.framesRun == 0 ? 512 : 30;
      InputLeftButtonDown(&kept.input, kButtonLeft, x, 384);
      InputLeftButtonUp(&kept.input);
    }
    StepSession(&kept);
  }
  char summary[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, summary, sizeof summary);
  FinishRecording(&kept, summary);
  std::string recording;
  std::rewind(file);
  char block[4096];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) recording.append(block, n);
  std::fclose(file);
  return recording;
}

struct Replay {
  ScriptFile script;
  KeptSession kept;
  ReplayViewer viewer;

  Replay() {
    static const std::string text = RecordFullRow();
    script.text = std::make_unique<char[]>(text.size());
    text.copy(script.text.get(), text.size());
    script.size = text.size();
    char error[256];
    if (!ParseScriptText("full_row.script", &script, error, sizeof error) ||
        script.script.checkCount == 0)
      std::abort();
  }

  // In slots built afresh, as a program's are: a slot's opening position keeps something of
  // what the slot held before.
  void Start() {
    DestroyVesselSlots();
    ConstructVesselSlots();
    PrepareKeptSession(&kept, kProgram, 3, &script.script);
    StartKeptSession(&kept, VesselSlots());
    StartViewer(&viewer, &kept);
  }
};

void BM_VerifyFullRowRecording(benchmark::State& state) {
  Replay replay;
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] {
      replay.Start();
      while (StepSession(&replay.kept)) {
      }
    }));
    if (replay.kept.parted || replay.kept.framesRun != kRecordingFrames)
      state.SkipWithError("the recording did not verify to its end");
  }
  state.counters["frames"] = replay.kept.framesRun;
  state.counters["checks"] = static_cast<double>(replay.script.script.checkCount);
}
BENCHMARK(BM_VerifyFullRowRecording)->UseManualTime()->Unit(benchmark::kMillisecond);

// The far end from the start, before play has passed any snapshot: every frame on the way
// is simulated, as a seek past where the replay has been must.
void BM_SeekToTheEndCold(benchmark::State& state) {
  Replay replay;
  for (auto _ : state) {
    replay.Start();
    state.SetIterationTime(
        SecondsOf([&] { SeekReplay(&replay.viewer, &replay.kept, kRecordingFrames - 1); }));
  }
}
BENCHMARK(BM_SeekToTheEndCold)->UseManualTime()->Unit(benchmark::kMillisecond);

// Anywhere, back or forward, once the replay has been played through: from the latest
// snapshot before the frame sought. The slowest of the seeks is reported with the mean.
void BM_SeekAnywhere(benchmark::State& state) {
  Replay replay;
  replay.Start();
  SeekReplay(&replay.viewer, &replay.kept, kRecordingFrames - 1);
  std::mt19937 random(20000);
  std::uniform_int_distribution<int32_t> frame(0, kRecordingFrames - 1);
  double slowest = 0.0;
  for (auto _ : state) {
    const int32_t target = frame(random);
    const double seconds = SecondsOf([&] { SeekReplay(&replay.viewer, &replay.kept, target); });
    state.SetIterationTime(seconds);
    if (seconds > slowest) slowest = seconds;
    if (replay.kept.framesRun != target) state.SkipWithError("the seek missed its frame");
  }
  state.counters["slowest_ms"] = slowest * 1000.0;
  state.counters["snapshot_every"] = replay.viewer.snapshotEvery;
}
BENCHMARK(BM_SeekAnywhere)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tolv
