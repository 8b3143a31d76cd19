/*
 * Checks the opening position that InitGame builds, how a restart tears the old one down, and how
 * single rocks are added and removed. Each test makes its own vessel and runs InitGame, which puts
 * wall, fence and piece in slots 0 to 2, so the next rock goes to slot 3. Results are read from
 * the vessel's fields and from the captured debug log, whose running totals also show the order of
 * events. Log text piles up until log.Take() empties it, so tests that compare the log drop the
 * earlier lines first.
 */
#include <cfloat>
#include <cmath>

#include "shape/shape.h"
#include "vessel_fixture.h"

namespace tolv {

namespace {

// The numbers are totals after each addition, not sizes: the wall brings 4 vertices, the fence 8
// (4 + 8 = 12) and the piece 3 (12 + 3 = 15), each with 2 area vertices.
const char kOpeningAdds[] =
    "add(org) nVertex 4, nVertexW 4, nAreaVertex 2\n"
    "add(org) nVertex 12, nVertexW 12, nAreaVertex 4\n"
    "add(org) nVertex 15, nVertexW 15, nAreaVertex 6\n";

using InitGameTest = VesselTest;

TEST_F(InitGameTest, OpeningPositionHasWallFenceAndPiece) {
  VesselPtr vessel = MakeVessel();
  InitGame(vessel.get(), 7);
  EXPECT_EQ(vessel->score, 7);
  EXPECT_EQ(vessel->frame, -1);
  EXPECT_EQ(vessel->spawnWait, 1);
  EXPECT_EQ(vessel->gameOver, 0);
  // A newly constructed vessel has gravity 0.0025 in y and no pair buffer, so the zeros here and
  // the 64 pairs below are InitGame's doing.
  EXPECT_EQ(vessel->gravity.x, 0.0f);
  EXPECT_EQ(vessel->gravity.y, 0.0f);
  EXPECT_EQ(vessel->nPairMax, 64);
  EXPECT_NE(vessel->pair, nullptr);
  for (int i = 3; i < kMaxRocks; ++i) {
    EXPECT_EQ(vessel->rock[i].state, kStateFree) << i;
  }

  const Rock& wall = vessel->rock[0];
  EXPECT_EQ(wall.state, kStateInPlay);
  EXPECT_EQ(wall.flags, 0x1C1u);
  EXPECT_EQ(wall.mass, FLT_MAX);
  EXPECT_EQ(wall.inertia, FLT_MAX);
  EXPECT_EQ(wall.category, 0u);
  EXPECT_EQ(vessel->tag[0].kind, 0u);
  // Rocks share one vertexW pool, and vertexWStart is the index of this rock's first corner in it,
  // so + 2 is its third corner.
  EXPECT_EQ(vessel->vertexW[wall.vertexWStart].x, -48.0f);
  EXPECT_EQ(vessel->vertexW[wall.vertexWStart + 2].y, 240.0f);

  const Rock& fence = vessel->rock[1];
  EXPECT_EQ(fence.flags, 0x1C1u);
  EXPECT_EQ(fence.nRockVertex, 8);
  EXPECT_EQ(fence.category, 4u);
  EXPECT_EQ(fence.ignoreMask, 0u);
  EXPECT_EQ(vessel->tag[1].kind, 0u);
  EXPECT_EQ(vessel->vertexW[fence.vertexWStart].x, 40.0f);
  EXPECT_EQ(vessel->vertexW[fence.vertexWStart].y, 20.0f);

  ASSERT_EQ(vessel->playerIndex, 2);
  ASSERT_EQ(vessel->playerRock, &vessel->rock[2]);
  const Rock& piece = vessel->rock[2];
  EXPECT_EQ(vessel->tag[2].kind, KindPlayer);
  EXPECT_EQ(piece.x, 96.0f);
  EXPECT_EQ(piece.y, 128.0f);
  EXPECT_EQ(piece.mass, 4.5f);
  EXPECT_EQ(piece.inertia, 324.0f);
  EXPECT_EQ(piece.category, 1u);
  EXPECT_EQ(piece.ignoreMask, 0u);
  EXPECT_EQ(piece.damping, 0.998f);
  EXPECT_EQ(piece.friction, 0.0f);
  EXPECT_EQ(piece.contactDamping, 0.9f);
  EXPECT_EQ(piece.margin, 2.0f);
  EXPECT_EQ(piece.vx, 0.0f);
  EXPECT_EQ(piece.vy, 0.0f);
  EXPECT_EQ(piece.vAngle, 0.0f);
  // These corners are taken before rotation and placement, scaled by 9 along x and 6 along y: the
  // corner at 120 degrees has x = 9 * cos = -4.5 and a y of size 6 * sin = 5.196, negative because
  // the outline is built with -sin.
  const Vec2* body = vessel->vertex + piece.vertexStart;
  EXPECT_EQ(body[0].x, 9.0f);
  EXPECT_NEAR(body[0].y, 0.0f, 1e-5f);
  EXPECT_NEAR(body[1].x, -4.5f, 1e-5f);
  EXPECT_NEAR(body[1].y, -5.196f, 1e-3f);
  EXPECT_NEAR(body[2].x, -4.5f, 1e-5f);
  EXPECT_NEAR(body[2].y, 5.196f, 1e-3f);
  // The nose sits 9 units ahead along the heading.
  const Vec2 nose = vessel->vertexW[piece.vertexWStart];
  EXPECT_NEAR(nose.x, 96.0f + 9.0f * std::cos(piece.angle), 1e-4f);
  EXPECT_NEAR(nose.y, 128.0f + 9.0f * std::sin(piece.angle), 1e-4f);
}

TEST_F(InitGameTest, LogsRemovalsThenGameInitThenTheThreeAdditions) {
  VesselPtr vessel = MakeVessel();
  log.Take();
  InitGame(vessel.get(), 0);
  EXPECT_EQ(log.Take(), std::string("game init\n") + kOpeningAdds);
  // The second call finds three rocks in play and removes them in slot order before it logs the
  // start: 15 - 4 = 11, 11 - 8 = 3, 3 - 3 = 0.
  InitGame(vessel.get(), 0);
  EXPECT_EQ(log.Take(), std::string("del(org) nVertex 11, nVertexW 11\n"
                                    "del(org) nVertex 3, nVertexW 3\n"
                                    "del(org) nVertex 0, nVertexW 0\n"
                                    "game init\n") +
                            kOpeningAdds);
}

TEST_F(InitGameTest, RestartRemovesEveryRockAndKeepsTheRandomSequence) {
  VesselPtr vessel = MakeVessel();
  InitGame(vessel.get(), 0);
  const std::vector<Vec2> hexagon = RegularPolygon(6);
  // Five hexagons in slots 3 to 7 add 30 vertices, so a restart that missed one of them would
  // leave more than 15 behind.
  for (int i = 0; i < 5; ++i) {
    ASSERT_GE(CreateRock(vessel.get(), {.x = 30.0f + 20.0f * i,
                                        .y = 30.0f,
                                        .scaleX = 5.0f,
                                        .scaleY = 5.0f,
                                        .count = 6,
                                        .points = hexagon.data(),
                                        .category = 2,
                                        .ignoreMask = 4}),
              0);
  }
  vessel->gameOver = 1;
  vessel->frame = 300;
  // InitGame must not rewind the random source, or each restart would repeat the same heading; it
  // only moves on by the two bytes of one draw.
  const int32_t pos = vessel->random.pos;
  InitGame(vessel.get(), 0);
  EXPECT_EQ(vessel->nVertex, 15);
  EXPECT_EQ(vessel->nVertexW, 15);
  EXPECT_EQ(vessel->nAreaVertex, 6);
  EXPECT_EQ(vessel->rock[3].state, kStateFree);
  EXPECT_EQ(vessel->gameOver, 0);
  EXPECT_EQ(vessel->frame, -1);
  EXPECT_EQ(vessel->random.pos, pos + 2);
}

// A byte of the random stream and the angle in radians it must give. The byte picks one of 256
// equal sectors and the heading is the middle of it: (128 + 0.5) * 2 * pi / 256 = 3.15387, and
// byte 0 gives 0.01227 rather than 0.
struct HeadingCase {
  uint8_t byte;
  float heading;
};

class HeadingTest : public VesselTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, HeadingComesFromTheNextRandomByte) {
  int32_t pos = 0;
  // Ends because every byte value occurs in the table, which random_test.cpp checks.
  while (RandomBytes[pos] != GetParam().byte) {
    ++pos;
  }
  VesselPtr vessel = MakeVessel();
  vessel->random.pos = pos;
  InitGame(vessel.get(), 0);
  EXPECT_NEAR(vessel->playerRock->angle, GetParam().heading, 1e-4f);
  EXPECT_EQ(vessel->random.pos, pos + 2);
}

INSTANTIATE_TEST_SUITE_P(Bytes, HeadingTest,
                         testing::Values(HeadingCase{0, 0.01227f}, HeadingCase{255, 6.2709f},
                                         HeadingCase{128, 3.15387f}));

using CreateRockTest = VesselTest;

TEST_F(CreateRockTest, NewRockGetsACleanLinkedTag) {
  VesselPtr vessel = MakeVessel();
  InitGame(vessel.get(), 0);
  // Leftovers as from an earlier rock in this slot: a stale kind and a broken link, both of which
  // CreateRock has to replace.
  vessel->tag[3].kind = KindTarget | KindShot;
  vessel->tag[3].rock = nullptr;
  const std::vector<Vec2> square = RegularPolygon(4);
  const int index = CreateRock(vessel.get(), {.x = 40.0f,
                                              .y = 40.0f,
                                              .scaleX = 10.0f,
                                              .scaleY = 10.0f,
                                              .count = 4,
                                              .points = square.data(),
                                              .placementMode = kPlaceFree,
                                              .category = 2,
                                              .ignoreMask = 4});
  ASSERT_EQ(index, 3);
  EXPECT_EQ(vessel->tag[3].kind, 0u);
  EXPECT_EQ(vessel->tag[3].rock, &vessel->rock[3]);
  EXPECT_EQ(vessel->rock[3].tag, &vessel->tag[3]);
}

struct RefusalCase {
  const char* name;
  float x;
  float y;
  int count;
  int result;
};

class CreateRockRefusalTest : public VesselTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CreateRockRefusalTest, RefusedRockLeavesTheTagAlone) {
  VesselPtr vessel = MakeVessel();
  InitGame(vessel.get(), 0);
  // A mark in the slot the rock would have taken, so that a tag reset before the refusal shows up.
  vessel->tag[3].kind = KindShot;
  log.Take();
  const std::vector<Vec2> octagon = RegularPolygon(8);
  const RefusalCase& c = GetParam();
  EXPECT_EQ(CreateRock(vessel.get(), {.x = c.x,
                                      .y = c.y,
                                      .scaleX = 3.0f,
                                      .scaleY = 3.0f,
                                      .count = c.count,
                                      .points = octagon.data(),
                                      .placementMode = kPlaceFree,
                                      .category = 2,
                                      .ignoreMask = 4}),
            c.result);
  EXPECT_EQ(vessel->tag[3].kind, KindShot);
  EXPECT_EQ(vessel->tag[3].rock, &vessel->rock[3]);
  EXPECT_EQ(vessel->rock[3].state, kStateFree);
  EXPECT_EQ(vessel->nVertexW, 15);
  EXPECT_EQ(log.Take(), "");
}

// With radius 3 the second case spans x from 247 to 253. The third passes only two points, too few
// for an outline, which is reported as kAddRockPoolFull. The names end up in the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateRockRefusalTest,
    testing::Values(RefusalCase{"OnThePiece", 96.0f, 128.0f, 8, kAddRockOverlaps},
                    RefusalCase{"InsideTheWall", 250.0f, 96.0f, 8, kAddRockOverlaps},
                    RefusalCase{"TooFewPoints", 40.0f, 40.0f, 2, kAddRockPoolFull}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(CreateRockTest, NoFreeSlotIsPassedOn) {
  VesselPtr vessel = MakeVessel();
  InitGame(vessel.get(), 0);
  const std::vector<Vec2> triangle = RegularPolygon(3);
  // Fills the 125 slots left after the opening position. All triangles share one spot, and without
  // kPlaceFree that is accepted.
  for (int i = 3; i < kMaxRocks; ++i) {
    ASSERT_EQ(CreateRock(vessel.get(), {.x = 50.0f,
                                        .y = 50.0f,
                                        .count = 3,
                                        .points = triangle.data(),
                                        .category = 8,
                                        .ignoreMask = 5}),
              i);
  }
  EXPECT_EQ(CreateRock(vessel.get(), {.x = 50.0f,
                                      .y = 50.0f,
                                      .count = 3,
                                      .points = triangle.data(),
                                      .category = 8,
                                      .ignoreMask = 5}),
            kAddRockNoSlot);
}

using DiscardRockTest = VesselTest;

TEST_F(DiscardRockTest, RemovesTheRockButKeepsTheTag) {
  VesselPtr vessel = MakeVessel();
  InitGame(vessel.get(), 0);
  log.Take();
  // Only the tag is passed; the rock is reached through its link. The piece's 3 vertices go, so
  // the totals fall from 15 to 12.
  EXPECT_EQ(DiscardRock(&vessel->tag[2]), 0);
  EXPECT_EQ(log.Take(), "del(org) nVertex 12, nVertexW 12\n");
  EXPECT_EQ(vessel->rock[2].state, kStateFree);
  EXPECT_EQ(vessel->tag[2].kind, KindPlayer);
  EXPECT_EQ(vessel->tag[2].rock, &vessel->rock[2]);
}

TEST_F(DiscardRockTest, FreeRockIsLeftAlone) {
  VesselPtr vessel = MakeVessel();
  InitGame(vessel.get(), 0);
  log.Take();
  // Slot 9 was never filled. The return value is 0 here as well, so it does not tell a removal
  // from a call that did nothing.
  EXPECT_EQ(DiscardRock(&vessel->tag[9]), 0);
  EXPECT_EQ(log.Take(), "");
  EXPECT_EQ(vessel->nVertexW, 15);
}

}  // namespace

}  // namespace tolv
