#pragma once

#include <cstdint>

#include "game/field.h"
#include "game/random.h"
#include "shape/rock_base.h"

namespace tolv {

// RockTag::kind bits.
constexpr uint32_t KindTarget = 1;
constexpr uint32_t KindPlayer = 2;
constexpr uint32_t KindShot = 4;

constexpr int kGrainCells = kFieldSize * kFieldSize;

struct Grain {
  uint16_t cell;
  uint8_t flags;
};

struct GrainTable {
  int16_t cell[kGrainCells];  // row * 192 + column
};

struct Vessel : RockBase {
  Grain grain;
  GrainTable grainTable;
};

struct GameVessel : Vessel {
  int32_t frame;  // -1 before the start
  int32_t score;
  int32_t gameOver;
  int32_t spawnWait;
  Random random;
  Rock* playerRock;
  int32_t playerIndex;
};

// Builds a zeroed slot into an empty world and logs the sizes of its records, seven
// lines from "vessel size" to "wire size".
void ConstructGameVessel(GameVessel* vessel);

// Removes every rock still in play and frees the pair buffer.
void DestroyGameVessel(GameVessel* vessel);

// Makes destination an independent copy of source, every link pointing into destination.
void CopyGameVessel(const GameVessel* source, GameVessel* destination);

}  // namespace tolv
