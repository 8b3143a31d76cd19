#pragma once

#include <cstdint>

#include "game/vessel.h"

// The loads the simulation is measured at, each rebuilt from nothing at start.
//
// Opening: wall, fence and piece of a started game.
// Mid-game: a game started from kMidGameSeed and played kMidGameFrames frames, one vessel
// on its own (two substeps, then the rules, each frame).
// Stress: the mid-game position filled up with the game's own targets and shots, placed
// where they overlap nothing, until kStressRocks rocks are in play.
enum class Load { Opening, MidGame, Stress };
constexpr int kLoadCount = 3;

constexpr int32_t kMidGameSeed = 2729;
constexpr int32_t kMidGameFrames = 4601;
constexpr int32_t kStressRocks = 127;

// Each load is built once per run and kept; nullptr if it cannot be built.
const GameVessel* StoredPosition(Load load);

// Copies the load into the vessel, as a split would; false if the load cannot be built.
bool SetUpLoad(GameVessel* vessel, Load load);
