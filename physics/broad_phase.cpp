#include "physics/broad_phase.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tolv {

namespace {

// Orders floats by value as unsigned integers: -0 just before +0, NaN beyond the infinities.
// An integer order keeps the sort well defined whatever the boxes hold.
uint32_t OrderKey(float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

void Mark(OverlapRows* rows, int i, int j, bool meet = true) {
  rows->bits[i][j / 64] |= uint64_t{meet} << (j % 64);
}

// Both sides compared without branching: whether boxes met is hard to guess.
bool BoxesMeet(const PlayEntry& a, const PlayEntry& b) {
  return (b.maxX >= a.minX) & (a.maxX >= b.minX) & (b.maxY >= a.minY) & (a.maxY >= b.minY);
}

}  // namespace

void FindBoxOverlaps(const PlayTable& table, OverlapRows* rows) {
  std::memset(rows->bits, 0, sizeof(rows->bits[0]) * table.count);
  // Each key holds the box's left edge above the entry index.
  uint64_t order[kMaxRocks];
  int bounded = 0;
  for (int i = 0; i < table.count; ++i) {
    const PlayEntry& e = table.entry[i];
    if (e.inverted) {
      for (int j = 0; j < table.count; ++j) {
        if (j != i) Mark(rows, j, i);
      }
      continue;
    }
    order[bounded++] = uint64_t{OrderKey(e.minX)} << 32 | static_cast<uint32_t>(i);
  }
  std::sort(order, order + bounded);
  // Left edges rise along the order, so the entries whose x ranges meet i's and start
  // no earlier follow i without a gap.
  for (int p = 0; p < bounded; ++p) {
    const int i = static_cast<int>(order[p] & 0xFFFFFFFFu);
    const PlayEntry& a = table.entry[i];
    for (int q = p + 1; q < bounded; ++q) {
      const int j = static_cast<int>(order[q] & 0xFFFFFFFFu);
      const PlayEntry& b = table.entry[j];
      if (!(b.minX <= a.maxX)) break;
      const bool meet = BoxesMeet(a, b);
      Mark(rows, i, j, meet);
      Mark(rows, j, i, meet);
    }
  }
}

}  // namespace tolv
