#include "physics/collide.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "test_world.h"

namespace tolv {

namespace {

const Pair* EntryOf(RockBase* base, int32_t vertexId) {
  for (int i = 0; i < base->nPair; ++i) {
    if (base->pair[i].vertexId == vertexId) return &base->pair[i];
  }
  return nullptr;
}

void MakeReport(Rock& a, Rock& b) {
  b.category = 2;
  a.reportMask = 2;
}

TEST(TestPoint, AnswersContactOnlyWhenTheRockIsGiven) {
  TestWorld world;
  Rock& b = world.AddSquare(50.0f, 50.0f, 10.0f);
  Rock& a = world.AddSquare(50.0f, 37.0f, 4.0f);
  int near = 0;
  EXPECT_FLOAT_EQ(TestPoint(&b, 50.0f, 41.0f, nullptr, &near, kNoVertex), 1.0f);
  EXPECT_EQ(b.impulseY, 0.0f);
  near = 0;
  EXPECT_FLOAT_EQ(TestPoint(&b, 50.0f, 41.0f, &a, &near, kNoVertex), 1.0f);
  EXPECT_FLOAT_EQ(b.impulseY, 1.0f);
  EXPECT_FLOAT_EQ(a.impulseY, -1.0f);
  // Outside: the (negative) outside value, no contact.
  EXPECT_FLOAT_EQ(TestPoint(&b, 50.0f, 38.0f, &a, &near, kNoVertex), -2.0f);
  EXPECT_FLOAT_EQ(b.impulseY, 1.0f);
}

TEST(TestPoint, WallSolidPushesBackInside) {
  TestWorld world;
  Rock& wall = world.Add(96.0f, 96.0f, {{-144, -144}, {-144, 144}, {144, 144}, {144, -144}},
                         kInverted | kStatic, FLT_MAX, FLT_MAX);
  Rock& a = world.AddSquare(100.0f, 240.0f, 3.0f);
  int near = 0;
  // 1.5 beyond the bottom of the wall's free square (y = 240).
  EXPECT_FLOAT_EQ(TestPoint(&wall, 100.0f, 241.5f, &a, &near, kNoVertex), 1.5f);
  EXPECT_EQ(near, 0);
  EXPECT_LT(a.impulseY, 0.0f);  // back up into the field
  EXPECT_LE(TestPoint(&wall, 100.0f, 200.0f, &a, &near, kNoVertex), 0.0f);
}

struct SampleCase {
  float edgeLength;  // of the edge from the tested vertex back to its predecessor
  float farthest;    // distance of the deepest edge sample along it; 0: no sample
};

class EdgeSamples : public ::testing::TestWithParam<SampleCase> {};

// The tested vertex sits 0.2 above b's top edge, near enough to sample its edges. The
// edge toward its predecessor dives into b, so each further sample is deeper and the
// contact kept for the vertex shows the farthest sample taken. The edge toward its
// successor is 2 long and takes no samples.
TEST_P(EdgeSamples, CountFollowsEdgeLength) {
  const SampleCase& c = GetParam();
  TestWorld world;
  Rock& b = world.Add(0.0f, 50.0f, {{50, 50}, {50, -50}, {-50, -50}, {-50, 50}});
  const float len = c.edgeLength;
  Rock& a = world.Add(0.0f, -0.2f, {{0, 0}, {-1.6f, 1.2f}, {0.8f * len, 0.6f * len}});
  MakeReport(a, b);
  CollideVertices(&a, &b);
  const Pair* p = EntryOf(world.base(), a.vertexWStart);
  if (c.farthest == 0.0f) {
    EXPECT_EQ(p, nullptr);
    return;
  }
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->x, 0.8f * c.farthest, 1e-5f);
  EXPECT_NEAR(p->y, -0.2f + 0.6f * c.farthest, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Lengths, EdgeSamples,
                         ::testing::Values(SampleCase{2.0f, 0.0f}, SampleCase{3.0f, 0.5f},
                                           SampleCase{6.0f, 1.5f}, SampleCase{8.0f, 1.5f},
                                           SampleCase{8.5f, 3.5f}, SampleCase{40.0f, 3.5f}));

struct BoxCase {
  float vertexY;  // b's box, widened by its margin 2, starts at y = -2
  bool sampled;
};

class VertexBoxTest : public ::testing::TestWithParam<BoxCase> {};

// A vertex outside b's box is not measured, so its edges are not sampled either, even
// though the edge toward its successor dives into b.
TEST_P(VertexBoxTest, GatesTheEdgeSamples) {
  TestWorld world;
  Rock& b = world.Add(0.0f, 50.0f, {{50, 50}, {50, -50}, {-50, -50}, {-50, 50}});
  Rock& a = world.Add(0.0f, GetParam().vertexY, {{0, 0}, {-1.2f, 1.6f}, {12, 16}});
  MakeReport(a, b);
  CollideVertices(&a, &b);
  EXPECT_EQ(EntryOf(world.base(), a.vertexWStart) != nullptr, GetParam().sampled);
  EXPECT_NE(EntryOf(world.base(), a.vertexWStart + 2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Heights, VertexBoxTest,
                         ::testing::Values(BoxCase{-1.9f, true}, BoxCase{-2.0f, true},
                                           BoxCase{-2.5f, false}));

TEST(CollideVertices, SamplesAfterFirstPenetrationAreAnonymous) {
  TestWorld world;
  Rock& b = world.Add(0.0f, 50.0f, {{50, 50}, {50, -50}, {-50, -50}, {-50, 50}});
  // Vertex 0 is 1 deep in b; vertex 1 is 0.2 above b with a long edge diving in behind it;
  // vertex 2 is 4 deep.
  Rock& a = world.Add(0.0f, 0.0f, {{0, 1}, {8, -0.2f}, {3, 4}});
  MakeReport(a, b);
  CollideVertices(&a, &b);
  EXPECT_NE(EntryOf(world.base(), a.vertexWStart), nullptr);
  EXPECT_EQ(EntryOf(world.base(), a.vertexWStart + 1), nullptr);
  EXPECT_NE(EntryOf(world.base(), a.vertexWStart + 2), nullptr);
  EXPECT_EQ(world.base()->nPair, 2);
}

TEST(CollideVertices, VertexInWallSolidTakesNoSamples) {
  TestWorld world;
  Rock& wall = world.Add(96.0f, 96.0f, {{-144, -144}, {-144, 144}, {144, 144}, {144, -144}},
                         kInverted | kStatic, FLT_MAX, FLT_MAX);
  // Only the bottom vertex is in the solid (0.5 deep); samples beside it would be too.
  Rock& a = world.Add(100.0f, 236.5f, {{0, 4}, {8, -2}, {-8, -2}});
  Rock& same = world.Add(100.0f, 236.5f, {{0, 4}, {8, -2}, {-8, -2}});
  CollideVertices(&a, &wall);
  EXPECT_FLOAT_EQ(a.impulseY, -0.25f);  // one contact of depth 0.5 at rest
  // An ordinary rock is sampled beside a vertex inside it: more than the vertex's push.
  Rock& slab = world.Add(100.0f, 250.0f, {{50, 10}, {50, -10}, {-50, -10}, {-50, 10}});
  CollideVertices(&same, &slab);
  EXPECT_LT(same.impulseY, -0.25f);
}

class Pairs : public ::testing::Test {
 protected:
  Pairs() : b_(world_.AddSquare(50.0f, 50.0f, 10.0f)), a_(world_.AddSquare(50.0f, 37.0f, 4.0f)) {}
  bool Pushed() const { return a_.impulseY != 0.0f || b_.impulseY != 0.0f; }
  TestWorld world_;
  Rock& b_;
  Rock& a_;
};

struct FilterCase {
  const char* name;
  uint32_t aIgnore;
  uint32_t bReport;
  uint8_t aState;
  bool pushed;
  bool recorded;
};

class PairFilter : public Pairs, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PairFilter, WhichPairsAreMeasured) {
  const FilterCase& c = GetParam();
  a_.category = 1;
  b_.category = 2;
  a_.ignoreMask = c.aIgnore;
  b_.reportMask = c.bReport;
  a_.state = c.aState;
  CollideRocks(world_.base());
  EXPECT_EQ(Pushed(), c.pushed);
  EXPECT_EQ(world_.base()->nPair > 0, c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairFilter,
                         ::testing::Values(FilterCase{"Plain", 0, 0, kStateInPlay, true, false},
                                           FilterCase{"Reported", 0, 1, kStateInPlay, true, true},
                                           FilterCase{"Ignored", 2, 0, kStateInPlay, false, false},
                                           FilterCase{"IgnoredButReported", 2, 1, kStateInPlay,
                                                      false, true},
                                           FilterCase{"NotInPlay", 0, 1, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pairs, ImpulsesZeroedForRocksInPlayOnly) {
  Rock& far = world_.AddSquare(150.0f, 150.0f, 4.0f);
  far.impulseX = 3.0f;
  far.angularImpulse = 1.0f;
  a_.state = 1;
  a_.impulseX = 5.0f;
  CollideRocks(world_.base());
  EXPECT_EQ(far.impulseX, 0.0f);
  EXPECT_EQ(far.angularImpulse, 0.0f);
  EXPECT_EQ(a_.impulseX, 5.0f);
}

TEST_F(Pairs, EachOrderOfAPairIsTested) {
  // Two equal squares overlapping by 1 in x: each pushes the other through its edge samples.
  Rock& c = world_.AddSquare(120.0f, 50.0f, 5.0f);
  Rock& d = world_.AddSquare(129.0f, 50.0f, 5.0f);
  CollideRocks(world_.base());
  const float both = c.impulseX;
  EXPECT_LT(both, 0.0f);
  EXPECT_FLOAT_EQ(d.impulseX, -both);
  c.impulseX = d.impulseX = 0.0f;
  CollideVertices(&c, &d);
  EXPECT_FLOAT_EQ(both, 2.0f * c.impulseX);
}

TEST(CollideRocks, WallSuppliesNoPoints) {
  TestWorld world;
  Rock& wall = world.Add(96.0f, 96.0f, {{-144, -144}, {-144, 144}, {144, 144}, {144, -144}},
                         kInverted | kStatic, FLT_MAX, FLT_MAX);
  // A rock across the wall's corner (-48, -48): the corner vertex lies inside the rock.
  Rock& rock = world.AddSquare(-48.0f, -48.0f, 6.0f);
  wall.category = 2;
  rock.reportMask = 2;
  CollideRocks(world.base());
  ASSERT_GT(world.base()->nPair, 0);
  for (int i = 0; i < world.base()->nPair; ++i) {
    const int32_t id = world.base()->pair[i].vertexId;
    EXPECT_GE(id, rock.vertexWStart);
    EXPECT_LT(id, rock.vertexWStart + rock.nRockVertex);
  }
}

}  // namespace

}  // namespace tolv
