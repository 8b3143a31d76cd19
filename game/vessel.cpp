/*
 * Builds a game vessel in raw storage and takes it down again. Construction zeroes the record
 * before anything else is set, and it leaves the world empty: InitGame must still add the
 * containers and the piece. Destruction returns the rocks first, then the pair buffer the vessel
 * owns.
 */
#include "game/vessel.h"

#include <cstring>

#include "game/game_setup.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

constexpr int kGrains = 1;
constexpr int16_t kOpenCell = 1;
constexpr int16_t kBorderCell = 2;
constexpr int kBorderDepth = 2;

// A slot's own size lines, written as it is built; the program's six start-up lines, in
// their own form, are session/start_up.cpp's.
void LogRecordSizes() {
  // This is the size of Vessel, so the score, random source and other fields added by GameVessel
  // are not counted.
  const int vesselBytes = static_cast<int>(sizeof(Vessel));
  const int grainBytes = static_cast<int>(sizeof(Grain));
  const int cellBytes = static_cast<int>(sizeof(GrainTable::cell[0]));
  const int rockBytes = static_cast<int>(sizeof(Rock));
  const int wireBytes = static_cast<int>(sizeof(Wire));
  DebugPrint("vessel size : %d(%fKbytes)\n", vesselBytes, vesselBytes / 1024.0);
  DebugPrint("spuVessel size : %d(%fKbytes)\n", vesselBytes, vesselBytes / 1024.0);
  DebugPrint("grain size : %d * %d = %d(bytes)\n", grainBytes, kGrains, grainBytes * kGrains);
  DebugPrint("graintable size : %d * %d = %d(bytes)\n", cellBytes, kGrainCells,
             cellBytes * kGrainCells);
  DebugPrint("rockbase size : %d(bytes)\n", static_cast<int>(sizeof(RockBase)));
  DebugPrint("rock size : %d * %d = %d(bytes)\n", rockBytes, kMaxRocks, rockBytes * kMaxRocks);
  DebugPrint("wire size : %d * %d = %d(bytes)\n", wireBytes, kWires, wireBytes * kWires);
}

// With 192 cells a side, indices 0, 1, 190 and 191 are border.
bool IsBorder(int index) {
  return index < kBorderDepth || index >= kFieldSize - kBorderDepth;
}

// The grid is open ground inside a border two cells deep.
void FillGrainTable(GrainTable* table) {
  for (int row = 0; row < kFieldSize; ++row) {
    for (int column = 0; column < kFieldSize; ++column) {
      const bool border = IsBorder(row) || IsBorder(column);
      table->cell[row * kFieldSize + column] = border ? kBorderCell : kOpenCell;
    }
  }
}

}  // namespace

void ConstructGameVessel(GameVessel* vessel) {
  // This wipes the pair pointer without freeing it, so a vessel that owns a buffer must go through
  // DestroyGameVessel first.
  std::memset(static_cast<void*>(vessel), 0, sizeof(GameVessel));
  ConstructRockBase(vessel);
  vessel->grain.flags = 0;
  LogRecordSizes();
  FillGrainTable(&vessel->grainTable);
  // Every new vessel starts at table position 0 and so makes the same draws until it is seeded
  // otherwise.
  Seed(&vessel->random, 0);
}

void DestroyGameVessel(GameVessel* vessel) {
  for (RockTag& tag : vessel->tag) {
    DiscardRock(&tag);
  }
  if (vessel->nPairMax != 0) {
    delete[] vessel->pair;
  }
  // With pointer and capacity cleared, a second call has no buffer to delete.
  vessel->pair = nullptr;
  vessel->nPairMax = 0;
  vessel->findNext = nullptr;
}

}  // namespace tolv
