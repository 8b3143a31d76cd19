/*
 * Feeds contacts to RecordContact by hand, without running a physics step, and checks what the
 * pair list holds afterwards. An entry is identified by its two rock indices and the vertex, while
 * nPair and nPairLost show what was kept or dropped. FindPair then walks the list one match per
 * call and remembers its query between calls, so the order of calls within a lookup test matters.
 */
#include "physics/pair_list.h"

#include <gtest/gtest.h>

#include "test_world.h"

namespace tolv {

namespace {

class PairList : public ::testing::Test {
 protected:
  PairList() {
    for (int i = 0; i < 10; ++i) world_.AddSquare(20.0f * static_cast<float>(i), 10.0f, 2.0f);
  }
  RockBase* base() { return world_.base(); }
  // The rock indices go in as b, then a, and the unit normal defaults to (0, 1). The contact point
  // is fixed at (1, 2).
  Pair* Record(int b, int a, int32_t vertexId, float depth, float nx = 0.0f, float ny = 1.0f) {
    return RecordContact(&world_.rock(b), &world_.rock(a), vertexId, 1.0f, 2.0f, nx, ny, depth);
  }
  TestWorld world_;
};

TEST_F(PairList, KeyAndNormalOrientation) {
  // b = 7 is the higher index: the stored normal points from 7 toward 3, i.e. -n.
  Pair* p = Record(7, 3, 12, 0.4f, 0.6f, 0.8f);
  ASSERT_NE(p, nullptr);
  // The smaller index sits in the high 16 bits whichever way round the rocks were passed, so both
  // orders share one key.
  EXPECT_EQ(p->key, (3u << 16) | 7u);
  EXPECT_FLOAT_EQ(p->nx, -0.6f);
  EXPECT_FLOAT_EQ(p->ny, -0.8f);
  Pair* q = Record(3, 7, 13, 0.4f, 0.6f, 0.8f);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->key, (3u << 16) | 7u);
  EXPECT_FLOAT_EQ(q->nx, 0.6f);
  EXPECT_FLOAT_EQ(q->x, 1.0f);
  EXPECT_FLOAT_EQ(q->y, 2.0f);
  EXPECT_EQ(base()->nPair, 2);
}

struct Repeat {
  float first;
  float second;
  bool rewritten;
};

class DeepestKept : public PairList, public ::testing::WithParamInterface<Repeat> {};

// The second contact swaps the rocks yet must land in the same entry. Only a strictly greater
// depth rewrites it: 0.5 then 0.8 does, while a repeat of 0.5 returns null and leaves the first
// contact in place.
TEST_P(DeepestKept, SameVertexSamePair) {
  const Repeat& r = GetParam();
  ASSERT_NE(Record(4, 2, 30, r.first), nullptr);
  Pair* again = Record(2, 4, 30, r.second, 1.0f, 0.0f);
  EXPECT_EQ(again != nullptr, r.rewritten);
  EXPECT_EQ(base()->nPair, 1);
  EXPECT_FLOAT_EQ(base()->pair[0].depth, r.rewritten ? r.second : r.first);
  // A rewrite takes the newer contact's normal as well.
  EXPECT_FLOAT_EQ(base()->pair[0].nx, r.rewritten ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Depths, DeepestKept,
                         ::testing::Values(Repeat{0.5f, 0.8f, true}, Repeat{0.5f, 0.5f, false},
                                           Repeat{0.5f, 0.2f, false}));

TEST_F(PairList, OtherVertexOrPairGetsItsOwnEntry) {
  Record(4, 2, 30, 0.5f);
  Record(4, 2, 31, 0.5f);
  Record(4, 5, 30, 0.5f);
  EXPECT_EQ(base()->nPair, 3);
}

TEST_F(PairList, FullListCountsLostContacts) {
  for (int i = 0; i < 64; ++i) ASSERT_NE(Record(1, 2, i, 0.5f), nullptr);
  // A copy, not a reference, so the comparison below would notice if the rejected contact
  // overwrote the last slot.
  const Pair last = base()->pair[63];
  EXPECT_EQ(Record(1, 2, 64, 0.9f), nullptr);
  EXPECT_EQ(base()->nPair, 64);
  EXPECT_EQ(base()->nPairLost, 1);
  EXPECT_EQ(base()->pair[63].vertexId, last.vertexId);
  // An entry already held can still be deepened.
  EXPECT_NE(Record(1, 2, 10, 0.9f), nullptr);
  EXPECT_EQ(base()->nPairLost, 1);
}

TEST_F(PairList, NoBufferRecordsNothing) {
  ClearRockBase(base(), 0);
  EXPECT_EQ(Record(1, 2, 5, 0.5f), nullptr);
  // With a capacity of 0 the contact still counts as lost.
  EXPECT_EQ(base()->nPairLost, 1);
  EXPECT_EQ(FindPair(base(), 1, -1, false), nullptr);
}

// The order of recording fixes the indices the tests expect. Each contact has its own vertex, so
// the two between 3 and 7 stay separate entries.
class Lookup : public PairList {
 protected:
  Lookup() {
    Record(3, 7, 1, 0.5f);  // 0: 3-7
    Record(1, 3, 2, 0.5f);  // 1: 1-3
    Record(7, 3, 3, 0.5f);  // 2: 3-7
    Record(5, 6, 4, 0.5f);  // 3: 5-6
    Record(9, 3, 5, 0.5f);  // 4: 3-9
  }
  int IndexOf(const Pair* p) { return p == nullptr ? -1 : static_cast<int>(p - base()->pair); }
};

// A partner of -1 matches any rock, on either side of the key, so only entry 3 (5-6) is skipped.
TEST_F(Lookup, AnyPartnerVisitsEveryContactInOrder) {
  std::vector<int> seen;
  while (const Pair* p = FindPair(base(), 3, -1, false)) seen.push_back(IndexOf(p));
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4}));
  // Exhausted until restarted.
  EXPECT_EQ(FindPair(base(), 3, -1, false), nullptr);
  EXPECT_EQ(IndexOf(FindPair(base(), 3, -1, true)), 0);
}

TEST_F(Lookup, KeyIsSymmetric) {
  EXPECT_EQ(IndexOf(FindPair(base(), 3, 7, false)), 0);
  // Same key the other way round, but a different (a, b) restarts the walk.
  EXPECT_EQ(IndexOf(FindPair(base(), 7, 3, false)), 0);
  EXPECT_EQ(IndexOf(FindPair(base(), 7, 3, false)), 2);
  EXPECT_EQ(FindPair(base(), 7, 3, false), nullptr);
}

// Going back to rock 3 after asking for 6 begins again at 0 rather than resuming at 1: only the
// latest query is remembered.
TEST_F(Lookup, ChangingTheRockRestarts) {
  EXPECT_EQ(IndexOf(FindPair(base(), 3, -1, false)), 0);
  EXPECT_EQ(IndexOf(FindPair(base(), 6, -1, false)), 3);
  EXPECT_EQ(IndexOf(FindPair(base(), 3, -1, false)), 0);
  EXPECT_EQ(IndexOf(FindPair(base(), 3, -1, false)), 1);
  // So does changing only the partner.
  EXPECT_EQ(IndexOf(FindPair(base(), 3, 7, false)), 0);
  EXPECT_EQ(IndexOf(FindPair(base(), 3, 7, false)), 2);
  EXPECT_EQ(IndexOf(FindPair(base(), 3, 1, false)), 1);
}

// Rock 8 has no contacts; 3 and 5 both have some, but not with each other.
TEST_F(Lookup, UnknownRockFindsNothing) {
  EXPECT_EQ(FindPair(base(), 8, -1, false), nullptr);
  EXPECT_EQ(FindPair(base(), 3, 5, false), nullptr);
}

}  // namespace

}  // namespace tolv
