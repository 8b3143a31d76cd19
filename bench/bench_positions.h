#pragma once

#include <cstdint>

#include "game/vessel.h"

namespace tolv {

// The loads the simulation is measured at, each rebuilt from nothing at start.
//
// Opening: wall, fence and piece of a started game.
// Mid-game: the game started from kMidGameSeed in a fresh slot, played as one vessel on its
// own (two substeps, then the rules, each frame), taken at the frame of its first
// kMidGameSearchFrames where the most rocks are in play while the game is on (the earliest
// such frame). Taking the busiest frame rather than a fixed one keeps the load near 30 rocks
// even when the rules are retuned.
// Stress: the mid-game position filled up with the game's own targets and shots, placed
// where they overlap nothing, until kStressRocks rocks are in play.
enum class Load { Opening, MidGame, Stress };
constexpr int kLoadCount = 3;

constexpr int32_t kMidGameSeed = 541;
constexpr int32_t kMidGameSearchFrames = 6000;
constexpr int32_t kStressRocks = 127;

// Each load is built once per run and kept; nullptr if it cannot be built.
const GameVessel* StoredPosition(Load load);

// The frame at which the mid-game position was taken.
int32_t MidGameFrame();

// Copies the load into the vessel, as a split would; false if the load cannot be built.
bool SetUpLoad(GameVessel* vessel, Load load);

}  // namespace tolv
