/*
 * Adds rocks to an empty base and checks what AddRock leaves behind: the slot's fields, the fill
 * counts of the body-space, world and area pools, and the log line. A body-space outline that is
 * already stored can be reused, while world vertices are taken anew for each added rock, so counts
 * and start indices show which path ran. A refusal returns a code and must leave the pools as they
 * were. Reading the log with TakeLog also empties it, so a call before a step drops the earlier
 * messages.
 */
#include <cfloat>
#include <cmath>
#include <cstring>

#include "shape_fixture.h"

namespace tolv {

namespace {

using AddRockTest = ShapeTest;

TEST_F(AddRockTest, FirstRockTakesSlotZeroWithTheCreationDefaults) {
  const int index = AddRock(base.get(), {.mass = 3.0f,
                                         .inertia = 5.0f,
                                         .x = 10.0f,
                                         .y = 20.0f,
                                         .angle = 0.5f,
                                         .count = 4,
                                         .points = kSquare.data(),
                                         .category = 6,
                                         .ignoreMask = 9});
  ASSERT_EQ(index, 0);
  const Rock& rock = RockAt(0);
  EXPECT_EQ(rock.state, kStateInPlay);
  EXPECT_EQ(rock.nRockVertex, 4);
  EXPECT_EQ(rock.nArea, 1);
  EXPECT_EQ(rock.mass, 3.0f);
  EXPECT_EQ(rock.inertia, 5.0f);
  EXPECT_EQ(rock.angle, 0.5f);
  EXPECT_EQ(rock.fade, 0.0f);
  EXPECT_EQ(rock.fadeLength, -1.0f);
  EXPECT_EQ(rock.damping, 0.999f);
  EXPECT_EQ(rock.friction, 0.7f);
  EXPECT_EQ(rock.contactDamping, 0.7f);
  EXPECT_EQ(rock.gravityScale, 1.0f);
  EXPECT_EQ(rock.reportMask, 0u);
  EXPECT_EQ(rock.category, 6u);
  EXPECT_EQ(rock.ignoreMask, 9u);
  EXPECT_EQ(rock.index, 0);
  EXPECT_EQ(rock.owner, base.get());
  EXPECT_EQ(rock.tag, &base->tag[0]);
  // The description names no margin, so this is the default.
  EXPECT_EQ(rock.margin, 2.0f);
  EXPECT_EQ(rock.cosAngle, std::cos(0.5f));
  EXPECT_EQ(rock.sinAngle, std::sin(0.5f));
  EXPECT_EQ(base->nVertex, 4);
  EXPECT_EQ(base->nVertexW, 4);
  // A rock of one area takes two entries: its vertex count and a closing zero.
  EXPECT_EQ(base->nAreaVertex, 2);
  EXPECT_EQ(TakeLog(), "add(org) nVertex 4, nVertexW 4, nAreaVertex 2\n");
}

// Each field dirtied here gets a value other than its creation default, so one carried over from
// the removed rock would show. The second Add must land in slot 0 again for the checks to mean
// anything.
TEST_F(AddRockTest, ReusedSlotStartsAtRestWhateverItsLastRockDid) {
  ASSERT_EQ(Add(kSquare), 0);
  Rock& old = RockAt(0);
  old.vx = 4.0f;
  old.vAngle = 1.0f;
  old.impulseY = 2.0f;
  old.fade = 3.0f;
  old.reportMask = 9;
  old.friction = 0.0f;
  RemoveRock(&old);
  ASSERT_EQ(Add(kTriangle), 0);
  const Rock& rock = RockAt(0);
  EXPECT_EQ(rock.vx, 0.0f);
  EXPECT_EQ(rock.vAngle, 0.0f);
  EXPECT_EQ(rock.impulseY, 0.0f);
  EXPECT_EQ(rock.fade, 0.0f);
  EXPECT_EQ(rock.reportMask, 0u);
  EXPECT_EQ(rock.friction, 0.7f);
}

// Lock flags and the mass and inertia expected from an input of 3 and 5.
struct LockCase {
  uint32_t flags;
  float mass;
  float inertia;
};

class LockFlagsTest : public ShapeTest, public testing::WithParamInterface<LockCase> {};

TEST_P(LockFlagsTest, LockedRocksGetTheLargestFloatAsMassOrInertia) {
  const int index = AddRock(base.get(), {.flags = GetParam().flags,
                                         .mass = 3.0f,
                                         .inertia = 5.0f,
                                         .count = 3,
                                         .points = kTriangle.data(),
                                         .margin = 0.0f});
  ASSERT_GE(index, 0);
  EXPECT_EQ(RockAt(index).mass, GetParam().mass);
  EXPECT_EQ(RockAt(index).inertia, GetParam().inertia);
}

// Mass becomes FLT_MAX only when both axes are locked; one locked axis leaves it at 3. The
// rotation lock acts on inertia alone, and kInverted does not disturb either rule.
INSTANTIATE_TEST_SUITE_P(
    Flags, LockFlagsTest,
    testing::Values(LockCase{0, 3.0f, 5.0f}, LockCase{kLockX, 3.0f, 5.0f},
                    LockCase{kLockY, 3.0f, 5.0f}, LockCase{kLockX | kLockY, FLT_MAX, 5.0f},
                    LockCase{kLockRotation, 3.0f, FLT_MAX},
                    LockCase{kLockX | kLockY | kLockRotation | kInverted, FLT_MAX, FLT_MAX}));

TEST_F(AddRockTest, OutlineIsScaledPerAxisIntoTheBodySpacePool) {
  const int index = AddRock(base.get(), {.mass = 1.0f,
                                         .inertia = 1.0f,
                                         .scaleX = 2.0f,
                                         .scaleY = 3.0f,
                                         .count = 3,
                                         .points = kTriangle.data(),
                                         .margin = 0.0f});
  ASSERT_EQ(index, 0);
  const Vec2* vertex = base->vertex + RockAt(0).vertexStart;
  for (int i = 0; i < 3; ++i) {
    // The pool holds scaled vertices, so a body-space vertex (-1, -1) is stored as (-2, -3).
    EXPECT_EQ(vertex[i].x, kTriangle[i].x * 2.0f);
    EXPECT_EQ(vertex[i].y, kTriangle[i].y * 3.0f);
  }
  EXPECT_EQ(base->areaVertex[RockAt(0).areaStart], 3);
  EXPECT_EQ(base->areaVertex[RockAt(0).areaStart + 1], 0);
}

TEST_F(AddRockTest, IdenticalOutlineSharesTheBodySpaceBlock) {
  ASSERT_EQ(Add(kPentagon, 10.0f, 10.0f), 0);
  TakeLog();
  ASSERT_EQ(Add(kPentagon, 50.0f, 60.0f), 1);
  // The second pentagon adds 5 world vertices but no body-space ones, so the counts go from 5 and
  // 5 to 5 and 10.
  EXPECT_EQ(TakeLog(), "add(copy) nVertex 5, nVertexW 10, nAreaVertex 2\n");
  EXPECT_EQ(base->nVertex, 5);
  EXPECT_EQ(base->nVertexW, 10);
  EXPECT_EQ(RockAt(1).vertexStart, RockAt(0).vertexStart);
  EXPECT_EQ(RockAt(1).areaStart, RockAt(0).areaStart);
  EXPECT_NE(RockAt(1).vertexWStart, RockAt(0).vertexWStart);
  // The pentagon's first vertex has body-space x = 2, which the rock's position of 50 moves to 52.
  EXPECT_EQ(base->vertexW[RockAt(1).vertexWStart].x, 52.0f);
}

// Sharing compares the outline after scaling, so the same points at scale 2 need a new block,
// which starts right behind the first one's 5 vertices.
TEST_F(AddRockTest, DifferentScaleGivesABlockOfItsOwn) {
  ASSERT_EQ(Add(kPentagon, 0.0f, 0.0f, 1.0f), 0);
  TakeLog();
  ASSERT_EQ(Add(kPentagon, 0.0f, 0.0f, 2.0f), 1);
  EXPECT_EQ(TakeLog(), "add(org) nVertex 10, nVertexW 10, nAreaVertex 2\n");
  EXPECT_EQ(RockAt(1).vertexStart, 5);
}

// The area list holds only the count 4 and its closing zero, which is equal for both rocks, so
// nAreaVertex stays at 2 while the vertices need two blocks.
TEST_F(AddRockTest, SameCountDifferentOutlinesShareOnlyTheAreaBlock) {
  const std::vector<Vec2> diamond = {{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
  ASSERT_EQ(Add(kSquare), 0);
  ASSERT_EQ(Add(diamond), 1);
  EXPECT_EQ(TakeLog(),
            "add(org) nVertex 4, nVertexW 4, nAreaVertex 2\n"
            "add(org) nVertex 8, nVertexW 8, nAreaVertex 2\n");
  EXPECT_EQ(RockAt(1).areaStart, RockAt(0).areaStart);
  EXPECT_EQ(RockAt(1).vertexStart, 4);
}

// Edge records are indexed by vertexStart, so rocks that share vertices share normals too. An
// inverted rock needs the opposite normals and so cannot use the ordinary twin's block, but a
// second inverted one can use the first's.
TEST_F(AddRockTest, InvertedAndOrdinaryTwinsKeepTheirOwnEdges) {
  ASSERT_EQ(Add(kSquare), 0);
  ASSERT_EQ(Add(kSquare, 0.0f, 0.0f, 1.0f, kInverted), 1);
  EXPECT_NE(RockAt(1).vertexStart, RockAt(0).vertexStart);
  EXPECT_EQ(base->edge[RockAt(0).vertexStart].nx, -base->edge[RockAt(1).vertexStart].nx);
  ASSERT_EQ(Add(kSquare, 5.0f, 5.0f, 1.0f, kInverted), 2);
  EXPECT_EQ(RockAt(2).vertexStart, RockAt(1).vertexStart);
}

TEST_F(AddRockTest, FullSlotsRefuseAndChangeNothing) {
  for (int i = 0; i < kMaxRocks; ++i) {
    ASSERT_EQ(Add(kTriangle, static_cast<float>(i), 0.0f), i);
  }
  TakeLog();
  const int32_t counts[] = {base->nVertex, base->nVertexW, base->nAreaVertex};
  // Running out of slots has its own result code, distinct from the one for a full pool.
  EXPECT_EQ(Add(kTriangle), kAddRockNoSlot);
  EXPECT_EQ(base->nVertex, counts[0]);
  EXPECT_EQ(base->nVertexW, counts[1]);
  EXPECT_EQ(base->nAreaVertex, counts[2]);
  EXPECT_EQ(TakeLog(), "");
}

// Snapshot of everything a refused AddRock must leave as it was.
struct Untouched {
  // Copies the slot and tag by value but keeps the pointer to the live base, which must outlive
  // the snapshot. The slot to pass is the one the refused rock would have taken.
  explicit Untouched(const RockBase* base, int slot)
      : base(base), slot(slot), rock(base->rock[slot]), tag(base->tag[slot]) {
    counts[0] = base->nVertex;
    counts[1] = base->nVertexW;
    counts[2] = base->nAreaVertex;
  }
  void Check() const {
    EXPECT_EQ(base->nVertex, counts[0]);
    EXPECT_EQ(base->nVertexW, counts[1]);
    EXPECT_EQ(base->nAreaVertex, counts[2]);
    // Comparing bytes covers the whole slot, including fields that no test names.
    EXPECT_EQ(std::memcmp(&base->rock[slot], &rock, sizeof(Rock)), 0);
    EXPECT_EQ(std::memcmp(&base->tag[slot], &tag, sizeof(RockTag)), 0);
  }
  const RockBase* base;
  int slot;
  Rock rock;
  RockTag tag;
  int32_t counts[3];
};

class BadCountTest : public ShapeTest, public testing::WithParamInterface<int> {};

TEST_P(BadCountTest, CountOutsideThreeTo127IsRefused) {
  // The array holds 200 points, so even the largest count tried stays within it and the refusal
  // rests on the count alone.
  std::vector<Vec2> points(200, Vec2{1.0f, 1.0f});
  ASSERT_EQ(Add(kSquare), 0);
  TakeLog();
  const Untouched before(base.get(), 1);
  EXPECT_EQ(AddRock(base.get(), {.mass = 1.0f,
                                 .inertia = 1.0f,
                                 .count = GetParam(),
                                 .points = points.data(),
                                 .margin = 0.0f}),
            kAddRockPoolFull);
  before.Check();
  EXPECT_EQ(TakeLog(), "");
}

// The values 2 and 128 sit just outside the accepted range; the polygon tests below show that 127
// is accepted.
INSTANTIATE_TEST_SUITE_P(Counts, BadCountTest, testing::Values(-1, 0, 2, 128, 200));

// A regular polygon of the largest vertex count, scaled by its own factor.
std::vector<Vec2> LargestPolygon() {
  std::vector<Vec2> points;
  for (int k = 0; k < kMaxRockVertices; ++k) {
    const float turn = 6.2831853f * static_cast<float>(k) / kMaxRockVertices;
    // Since y points down, the negated sine makes the vertices run counter-clockwise on the
    // screen, the winding the other outlines use.
    points.push_back(Vec2{std::cos(turn), -std::sin(turn)});
  }
  return points;
}

TEST_F(AddRockTest, FullBodySpacePoolRefusesAndChangesNothing) {
  const std::vector<Vec2> polygon = LargestPolygon();
  const int fit = kPoolSize / kMaxRockVertices;  // distinct outlines that fit: 16 of 127
  for (int i = 0; i < fit; ++i) {
    // A new scale for each rock prevents sharing, so the pool fills by 127 each time, up to 16 *
    // 127 = 2032 vertices.
    ASSERT_EQ(Add(polygon, 0.0f, 0.0f, 1.0f + static_cast<float>(i)), i);
  }
  ASSERT_EQ(base->nVertex, fit * kMaxRockVertices);
  TakeLog();
  const Untouched before(base.get(), fit);
  EXPECT_EQ(Add(polygon, 0.0f, 0.0f, 100.0f), kAddRockPoolFull);
  before.Check();
  EXPECT_EQ(TakeLog(), "");
  // A small outline still fits in what is left.
  EXPECT_EQ(Add(kTriangle), fit);
}

TEST_F(AddRockTest, FullWorldPoolRefusesEvenWhenTheOutlineWouldBeShared) {
  const std::vector<Vec2> polygon = LargestPolygon();
  const int fit = kPoolSize / kMaxRockVertices;
  for (int i = 0; i < fit; ++i) {
    // Only the position differs here, so all 16 rocks share one block of 127 body-space vertices
    // while the world pool fills to 2032. The next rock needs no new outline but still needs 127
    // world vertices.
    ASSERT_EQ(Add(polygon, static_cast<float>(i), 0.0f), i);
  }
  ASSERT_EQ(base->nVertex, kMaxRockVertices);
  ASSERT_EQ(base->nVertexW, fit * kMaxRockVertices);
  const Untouched before(base.get(), fit);
  EXPECT_EQ(Add(polygon), kAddRockPoolFull);
  before.Check();
}

TEST_F(AddRockTest, OrdinaryBoxIsTheTightBoxWidenedByTheMargin) {
  ASSERT_EQ(Add(kPentagon, 10.0f, 20.0f, 1.0f, 0, 1.5f), 0);
  const Rock& rock = RockAt(0);
  // The pentagon reaches 2 from its origin each way, so x runs from 6.5 to 13.5 and y from 16.5 to
  // 23.5.
  EXPECT_EQ(rock.minX, 10.0f - 2.0f - 1.5f);
  EXPECT_EQ(rock.maxX, 10.0f + 2.0f + 1.5f);
  EXPECT_EQ(rock.minY, 20.0f - 2.0f - 1.5f);
  EXPECT_EQ(rock.maxY, 20.0f + 2.0f + 1.5f);
}

TEST_F(AddRockTest, BoundRadiusIsMeasuredFromTheOriginNotTheCentre) {
  const std::vector<Vec2> offset = {{3.0f, 0.0f}, {4.0f, -1.0f}, {5.0f, 0.0f}, {4.0f, 1.0f}};
  // Wound the other way round the centre (4, 0): reverse to keep it counter-clockwise.
  const std::vector<Vec2> outline(offset.rbegin(), offset.rend());
  ASSERT_EQ(Add(outline, 0.0f, 0.0f, 1.0f, 0, 0.5f), 0);
  // The farthest vertex is (5, 0), giving 5.5 with the margin. Measured from the centre (4, 0) it
  // would be 1.5, too small for an outline that turns about the origin.
  EXPECT_EQ(RockAt(0).boundRadius, 5.0f + 0.5f);
  EXPECT_EQ(RockAt(0).boundRadiusSq, 5.5f * 5.5f);
}

TEST_F(AddRockTest, InvertedRockIsUnboundedWithNormalsOutOfItsOutline) {
  ASSERT_EQ(Add(kSquare, 96.0f, 96.0f, 144.0f, kInverted | kLockX | kLockY | kLockRotation, 2.0f),
            0);
  const Rock& wall = RockAt(0);
  EXPECT_EQ(wall.boundRadius, FLT_MAX);
  // The square is set to FLT_MAX as well, because multiplying FLT_MAX by itself would overflow to
  // infinity.
  EXPECT_EQ(wall.boundRadiusSq, FLT_MAX);
  EXPECT_EQ(wall.minX, -FLT_MAX);
  EXPECT_EQ(wall.minY, -FLT_MAX);
  EXPECT_EQ(wall.maxX, FLT_MAX);
  EXPECT_EQ(wall.maxY, FLT_MAX);
  // The first edge runs down the left side, x = -144: its normal points left, out of it.
  const Edge& left = base->edge[wall.vertexStart];
  EXPECT_EQ(left.nx, -1.0f);
  EXPECT_EQ(left.ny, 0.0f);
  // With nx = -1 the line value at x = -144 is 144 - 144 = 0, and at the origin it is -144: the
  // free space inside the outline counts as outside the rock.
  EXPECT_EQ(left.dist, -144.0f);
  EXPECT_EQ(left.length, 288.0f);
}

}  // namespace

}  // namespace tolv
