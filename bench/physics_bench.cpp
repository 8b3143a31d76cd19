// The physics substep at three loads, the rules at mid-game, and the substep against
// Box2D 2.4 on the same bodies.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_positions.h"
#include "bench/bench_timing.h"
#include "bench/box2d_peer.h"
#include "bench/peer_scene.h"
#include "bench/vessel_snapshot.h"
#include "game/game_rules.h"
#include "physics/physics_step.h"

namespace tolv {

namespace {

// Box2D keeps contacts between steps, so it runs on from its start for this many steps
// (one simulated second) before it is rebuilt outside the timing.
constexpr int kPeerStepsPerRebuild = 120;

constexpr double kNanosecondsPerSecond = 1e9;

// Every iteration must do the same work: a substep from the restored position has to give
// the same world, byte for byte, each time it is taken.
bool RepeatsExactly(GameVessel* vessel, const VesselSnapshot& start) {
  start.Restore(vessel);
  StepPhysics(vessel, 0);
  const VesselSnapshot once(vessel);
  start.Restore(vessel);
  StepPhysics(vessel, 0);
  return once.Matches(vessel);
}

// Every iteration restores the position, outside the timing, and times one substep.
void BM_StepPhysics(benchmark::State& state, Load load) {
  VesselSlot vessel = MakeVesselSlot();
  if (!SetUpLoad(vessel.get(), load)) {
    state.SkipWithError("the position could not be built");
    return;
  }
  const VesselSnapshot start(vessel.get());
  if (!RepeatsExactly(vessel.get(), start)) {
    state.SkipWithError("the restored position does not step the same way twice");
    return;
  }
  const int32_t rocks = CountRocksInPlay(vessel.get());
  double seconds = 0.0;
  for (auto _ : state) {
    start.Restore(vessel.get());
    const double step = SecondsOf([&] { StepPhysics(vessel.get(), 0); });
    state.SetIterationTime(step);
    seconds += step;
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["rocks"] = rocks;
  if (load != Load::Opening) state.counters["mid_game_frame"] = MidGameFrame();
  state.counters["ns_per_rock"] = seconds * kNanosecondsPerSecond / (steps * rocks);
}
BENCHMARK_CAPTURE(BM_StepPhysics, opening, Load::Opening)->UseManualTime();
BENCHMARK_CAPTURE(BM_StepPhysics, mid_game, Load::MidGame)->UseManualTime();
BENCHMARK_CAPTURE(BM_StepPhysics, stress, Load::Stress)->UseManualTime();

// The rules of one mid-game frame, after its two substeps: every iteration restores the
// vessel as the substeps left it, outside the timing, and times the rules alone.
void BM_UpdateGame(benchmark::State& state) {
  VesselSlot vessel = MakeVesselSlot();
  SetUpLoad(vessel.get(), Load::MidGame);
  StepPhysics(vessel.get(), 0);
  StepPhysics(vessel.get(), 1);
  const VesselSnapshot afterSubsteps(vessel.get());
  const int32_t pairs = vessel->nPair;
  for (auto _ : state) {
    afterSubsteps.Restore(vessel.get());
    state.SetIterationTime(SecondsOf([&] { UpdateGame(vessel.get()); }));
  }
  state.counters["rocks"] = CountRocksInPlay(vessel.get());
  state.counters["pairs"] = pairs;
}
BENCHMARK(BM_UpdateGame)->UseManualTime();

// Box2D on a position's bodies. It keeps contacts from step to step, so it runs on from
// its start and is rebuilt, outside the timing, every kPeerStepsPerRebuild steps.
class PeerRun {
 public:
  explicit PeerRun(const PeerScene& scene)
      : scene_(scene), peer_(std::make_unique<Box2DPeer>(scene)) {}

  double TimedStep() {
    if (steps_ == kPeerStepsPerRebuild) {
      peer_ = std::make_unique<Box2DPeer>(scene_);
      steps_ = 0;
    }
    steps_++;
    return SecondsOf([&] { peer_->Step(); });
  }

  const Box2DPeer& Peer() const { return *peer_; }

 private:
  const PeerScene& scene_;
  std::unique_ptr<Box2DPeer> peer_;
  int steps_ = 0;
};

// The load in the vessel and its rocks written out for the peer.
bool SetUpPeerLoad(benchmark::State& state, GameVessel* vessel, Load load, PeerScene* scene) {
  if (SetUpLoad(vessel, load) && PeerSceneFromRocks(vessel, scene)) return true;
  state.SkipWithError("the position could not be built");
  return false;
}

// The peer alone: the same bodies as the game's position, stepped by Box2D.
void BM_Box2DStep(benchmark::State& state, Load load) {
  VesselSlot vessel = MakeVesselSlot();
  auto scene = std::make_unique<PeerScene>();
  if (!SetUpPeerLoad(state, vessel.get(), load, scene.get())) return;
  PeerRun run(*scene);
  double seconds = 0.0;
  for (auto _ : state) {
    const double step = run.TimedStep();
    state.SetIterationTime(step);
    seconds += step;
  }
  const double steps = static_cast<double>(state.iterations());
  const int32_t bodies = run.Peer().BodyCount();
  state.counters["bodies"] = bodies;
  state.counters["contacts"] = run.Peer().ContactCount();  // pairs whose boxes overlap
  state.counters["ns_per_body"] = seconds * kNanosecondsPerSecond / (steps * bodies);
}
BENCHMARK_CAPTURE(BM_Box2DStep, mid_game, Load::MidGame)->UseManualTime();
BENCHMARK_CAPTURE(BM_Box2DStep, stress, Load::Stress)->UseManualTime();

// Both engines in one run, interleaved step by step on the same bodies, so that the ratio
// compares like with like on the same machine state.
void BM_StepVsBox2D(benchmark::State& state, Load load) {
  VesselSlot vessel = MakeVesselSlot();
  auto scene = std::make_unique<PeerScene>();
  if (!SetUpPeerLoad(state, vessel.get(), load, scene.get())) return;
  const VesselSnapshot start(vessel.get());
  PeerRun run(*scene);
  double gameSeconds = 0.0;
  double peerSeconds = 0.0;
  for (auto _ : state) {
    start.Restore(vessel.get());
    const double game = SecondsOf([&] { StepPhysics(vessel.get(), 0); });
    const double box2d = run.TimedStep();
    state.SetIterationTime(game + box2d);
    gameSeconds += game;
    peerSeconds += box2d;
  }
  const double perBody = kNanosecondsPerSecond / (static_cast<double>(state.iterations()) *
                                                  static_cast<double>(scene->count));
  state.counters["bodies"] = scene->count;
  state.counters["game_ns_per_body"] = gameSeconds * perBody;
  state.counters["box2d_ns_per_body"] = peerSeconds * perBody;
  state.counters["game_to_box2d"] = gameSeconds / peerSeconds;
}
BENCHMARK_CAPTURE(BM_StepVsBox2D, mid_game, Load::MidGame)->UseManualTime();
BENCHMARK_CAPTURE(BM_StepVsBox2D, stress, Load::Stress)->UseManualTime();

}  // namespace

}  // namespace tolv
