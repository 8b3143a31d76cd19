/*
 * Checks FindBoxOverlaps, which fills one row of bits per play table entry, a set bit marking
 * another entry whose box meets this one. One test compares full, crowded tables with a plain
 * pairwise check; the other two pin down small tables by hand. An inverted entry is a wall: it is
 * a partner of every rock wherever that rock lies, and its own row is not read for rocks.
 */
#include "physics/broad_phase.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <random>

namespace tolv {

namespace {

// Each row is made of 64-bit words: entry 70 is bit 6 of word 1.
bool Bit(const OverlapRows& rows, int i, int j) {
  return ((rows.bits[i][j / 64] >> (j % 64)) & 1u) != 0;
}

// The comparisons include equality, so boxes that only share an edge do meet.
bool BoxesMeet(const PlayEntry& a, const PlayEntry& b) {
  return b.maxX >= a.minX && a.maxX >= b.minX && b.maxY >= a.minY && a.maxY >= b.minY;
}

// An inverted box ignores the given edges and covers the whole float range.
PlayEntry Box(float minX, float maxX, float minY = 0.0f, float maxY = 1.0f, bool inverted = false) {
  PlayEntry e{};
  e.minX = inverted ? -FLT_MAX : minX;
  e.maxX = inverted ? FLT_MAX : maxX;
  e.minY = inverted ? -FLT_MAX : minY;
  e.maxY = inverted ? FLT_MAX : maxY;
  e.inverted = inverted;
  return e;
}

// Every bit must say exactly what the direct range test says, walls excepted.
void ExpectRowsMatchDirectTest(const PlayTable& table, const OverlapRows& rows) {
  for (int i = 0; i < table.count; ++i) {
    for (int j = 0; j < table.count; ++j) {
      // Two walls count as partners of each other; only the diagonal is left out.
      const bool expected =
          i != j && (table.entry[j].inverted ||
                     (!table.entry[i].inverted && BoxesMeet(table.entry[i], table.entry[j])));
      if (table.entry[i].inverted && !table.entry[j].inverted) continue;  // rows never read
      EXPECT_EQ(Bit(rows, i, j), expected) << "row " << i << " entry " << j;
    }
  }
}

TEST(FindBoxOverlaps, FullTableOfCrowdedBoxesMatchesTheDirectTest) {
  // Whole-number edges on a narrow strip: many shared and touching edges, both signs of zero.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> edge(-20, 20);
  std::uniform_int_distribution<int> width(0, 6);
  for (int round = 0; round < 50; ++round) {
    PlayTable table{};
    table.count = kMaxRocks;
    for (int i = 0; i < kMaxRocks; ++i) {
      const float minX = static_cast<float>(edge(random));
      const float maxX = minX + static_cast<float>(width(random));
      const float minY = static_cast<float>(edge(random));
      const float maxY = minY + static_cast<float>(width(random));
      // -0.0f equals 0.0f as a number but has different bits, which a comparison of raw bits would
      // get wrong. Entries 5, 46 and 87 become walls.
      table.entry[i] =
          Box(minX == 0.0f && i % 2 == 0 ? -0.0f : minX, maxX, minY, maxY, i % 41 == 5);
    }
    OverlapRows rows;
    FindBoxOverlaps(table, &rows);
    ExpectRowsMatchDirectTest(table, rows);
  }
}

TEST(FindBoxOverlaps, UnusedRowsAndEntriesStayClear) {
  PlayTable table{};
  table.count = 4;
  table.entry[0] = Box(0.0f, 10.0f);
  table.entry[1] = Box(10.0f, 20.0f);             // touches 0 at x = 10
  table.entry[2] = Box(20.5f, 30.0f);             // meets nothing
  table.entry[3] = Box(5.0f, 15.0f, 1.5f, 9.0f);  // across 0 and 1, but below them
  OverlapRows rows;
  // Starts with every bit set, so that a bit FindBoxOverlaps fails to clear is seen.
  for (auto& row : rows.bits) row[0] = row[1] = ~uint64_t{0};
  FindBoxOverlaps(table, &rows);
  EXPECT_EQ(rows.bits[0][0], uint64_t{0b0010});
  EXPECT_EQ(rows.bits[1][0], uint64_t{0b0001});
  EXPECT_EQ(rows.bits[2][0], uint64_t{0});
  EXPECT_EQ(rows.bits[3][0], uint64_t{0});
  EXPECT_EQ(rows.bits[0][1] | rows.bits[1][1] | rows.bits[2][1] | rows.bits[3][1], uint64_t{0});
}

TEST(FindBoxOverlaps, WallIsEveryRocksPartnerButNotItsOwn) {
  PlayTable table{};
  table.count = 3;
  // The two rocks lie 1000 units apart, so the wall is the only partner either can have.
  table.entry[0] = Box(500.0f, 510.0f);
  table.entry[1] = Box(0.0f, 0.0f, 0.0f, 0.0f, true);
  table.entry[2] = Box(-510.0f, -500.0f);
  OverlapRows rows;
  FindBoxOverlaps(table, &rows);
  EXPECT_TRUE(Bit(rows, 0, 1));
  EXPECT_TRUE(Bit(rows, 2, 1));
  EXPECT_FALSE(Bit(rows, 1, 1));
  EXPECT_FALSE(Bit(rows, 0, 2));
}

}  // namespace

}  // namespace tolv
