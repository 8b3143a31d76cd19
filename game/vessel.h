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

// Every vessel carries one grain on a grid over its field, built with the vessel and
// copied with it at every split; no rule of play reads either. They are kept because they
// are part of the vessel's record as its size lines report it (73,728 bytes of grid) and
// its copy cost: a vessel without them would be another record.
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
// lines from "vessel size" to "wire size", as each slot does when it is built. The program
// writes six more of its own once all slots are built (session/start_up.cpp), in the
// slightly other form that start-up uses.
void ConstructGameVessel(GameVessel* vessel);

// Removes every rock still in play and frees the pair buffer.
void DestroyGameVessel(GameVessel* vessel);

// Makes destination an independent copy of source, every link pointing into destination.
void CopyGameVessel(const GameVessel* source, GameVessel* destination);

// Puts back into slot a byte image of a vessel taken from a slot between frames (its contact
// list empty), as a replay's viewer goes back to it: slot keeps its own contact buffer, so
// nothing is allocated and nothing logged.
void RestoreGameVessel(const GameVessel* image, GameVessel* slot);

}  // namespace tolv
