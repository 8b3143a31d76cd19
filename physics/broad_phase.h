#pragma once

#include <cstdint>

#include "physics/play_table.h"

namespace tolv {

// Which entries of a play table may touch: bit j of row i is set when the boxes of entries
// i and j meet, or when j is a wall (solid outside its outline, so its box is unbounded).
// Never set for i == j. Rows read in bit order give the partners in slot order.
constexpr int kOverlapWords = kMaxRocks / 64;

struct OverlapRows {
  uint64_t bits[kMaxRocks][kOverlapWords];
};

// Sweeps the table's boxes along x, testing y as well for the pairs met on the way.
void FindBoxOverlaps(const PlayTable& table, OverlapRows* rows);

}  // namespace tolv
