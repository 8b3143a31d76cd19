/*
 * Builds the positions the benchmarks start from and hands out copies of them. StoredPosition
 * builds a load on its first request and keeps it; SetUpLoad copies the kept one into the caller's
 * vessel. Stress is itself built on a copy of the mid-game position, so asking for it first builds
 * both.
 */
#include "bench/bench_positions.h"

#include "bench/peer_scene.h"
#include "bench/vessel_snapshot.h"
#include "game/game_rules.h"
#include "game/game_rules_bodies.h"
#include "game/game_setup.h"
#include "physics/physics_step.h"

namespace tolv {

namespace {

// Placement of the stress position's extra bodies: a fixed sequence, independent of the
// vessel's own random source.
struct Scatter {
  uint32_t state;
  // The top 24 bits of the state, 0 to 16777215, fit a float exactly and are scaled to run from 0
  // to just under range. With range 3 the whole part is 0, 1 or 2.
  float Next(float range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) * (range / 16777216.0f);
  }
};

constexpr int kStressAttempts = 20000;
// Compared with all rocks in play, the mid-game's own included: starting from 30, 18 more are
// added as targets before shots begin.
constexpr int kStressTargetsUpTo = 48;  // targets first while they fit, then shots

void PlayFrames(GameVessel* vessel, int32_t frames) {
  for (int32_t f = 0; f < frames; f++) {
    StepPhysics(vessel, 0);
    StepPhysics(vessel, 1);
    UpdateGame(vessel);
  }
}

// The seed picks the piece's heading, as at the program's start.
void SetUpOpening(GameVessel* vessel, int32_t seed) {
  InitGame(vessel, 0);
  Seed(&vessel->random, seed);
  vessel->frame = 0;
}

int32_t midGameFrame = -1;

void SetUpMidGame(GameVessel* vessel) {
  SetUpOpening(vessel, kMidGameSeed);
  VesselSlot busiest = MakeVesselSlot();
  int32_t mostRocks = -1;
  for (int32_t frame = 1; frame <= kMidGameSearchFrames && vessel->gameOver == 0; frame++) {
    PlayFrames(vessel, 1);
    const int32_t rocks = CountRocksInPlay(vessel);
    // The game can end within the frame just played, so gameOver is tested again. The strict
    // comparison keeps the earliest of equally busy frames.
    if (vessel->gameOver == 0 && rocks > mostRocks) {
      mostRocks = rocks;
      midGameFrame = frame;
      CopyGameVessel(vessel, busiest.get());
    }
  }
  // The vessel has played on past its busiest frame by now, so that frame is copied back.
  CopyGameVessel(busiest.get(), vessel);
}

bool SetUpStress(GameVessel* vessel) {
  if (!SetUpLoad(vessel, Load::MidGame)) return false;
  Scatter scatter{12345u};
  for (int attempt = 0; attempt < kStressAttempts; attempt++) {
    // Counted afresh because an attempt may add nothing. The order of the draws below fixes the
    // whole position; changing it changes the load being measured.
    int32_t inPlay = CountRocksInPlay(vessel);
    if (inPlay >= kStressRocks) return true;
    float x = scatter.Next(192.0f);
    float y = scatter.Next(192.0f);
    float angle = scatter.Next(6.2831855f);
    if (inPlay < kStressTargetsUpTo) {
      int corners = 4 + static_cast<int>(scatter.Next(3.0f));
      float size = 10.0f + static_cast<float>(static_cast<int>(scatter.Next(6.0f)));
      MakeTarget(vessel, corners, size, x, y, angle);
    } else {
      FireShot(vessel, x, y, angle);
    }
  }
  // The last attempt may have been the one that reached the target.
  return CountRocksInPlay(vessel) >= kStressRocks;
}

bool Build(GameVessel* vessel, Load load) {
  switch (load) {
    case Load::Opening:
      SetUpOpening(vessel, kMidGameSeed);
      return true;
    case Load::MidGame:
      SetUpMidGame(vessel);
      return true;
    case Load::Stress:
      return SetUpStress(vessel);
  }
  return false;
}

}  // namespace

const GameVessel* StoredPosition(Load load) {
  struct Stored {
    VesselSlot slot;
    bool built;
  };
  static Stored stored[kLoadCount];
  Stored& entry = stored[static_cast<int>(load)];
  // A failed build keeps its slot too, so it is not tried again and gives nullptr each time.
  if (!entry.slot) {
    entry.slot = MakeVesselSlot();
    entry.built = Build(entry.slot.get(), load);
  }
  return entry.built ? entry.slot.get() : nullptr;
}

int32_t MidGameFrame() {
  // Building the position is what sets midGameFrame, which is -1 until then.
  StoredPosition(Load::MidGame);
  return midGameFrame;
}

bool SetUpLoad(GameVessel* vessel, Load load) {
  const GameVessel* position = StoredPosition(load);
  if (position == nullptr) return false;
  CopyGameVessel(position, vessel);
  return true;
}

}  // namespace tolv
