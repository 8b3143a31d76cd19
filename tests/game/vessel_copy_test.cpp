/*
 * Checks that CopyGameVessel yields a second, fully independent game. GameUnderWay builds a source
 * whose rocks, tags, counters and random position all differ from a fresh start. The copy first
 * sets up the destination as a new game, which gives it a pair buffer of its own, and then takes
 * over the source's state, with pointers turned to the destination and the contact list left
 * empty. The tests compare the two vessels by bytes, by links and by what later calls on one do to
 * the other.
 */
#include <cstring>
#include <vector>

#include "shape/shape.h"
#include "vessel_fixture.h"

namespace tolv {

namespace {

// A game under way: the opening position, a few targets, a moving piece and a used
// random source.
VesselPtr GameUnderWay() {
  VesselPtr vessel = MakeVessel();
  // Seeded before InitGame, since the piece's heading is drawn there.
  Seed(&vessel->random, 4321);
  InitGame(vessel.get(), 0);
  const std::vector<Vec2> pentagon = RegularPolygon(5);
  for (int i = 0; i < 4; ++i) {
    // Radius 12 and a spacing of 30 keep the pentagons clear of each other, as kPlaceFree demands;
    // they take slots 3 to 6. The 4 in ignoreMask is the fence's category.
    const int index = CreateRock(vessel.get(), {.x = 40.0f + 30.0f * i,
                                                .y = 40.0f,
                                                .angle = 0.3f * i,
                                                .scaleX = 12.0f,
                                                .scaleY = 12.0f,
                                                .count = 5,
                                                .points = pentagon.data(),
                                                .placementMode = kPlaceFree,
                                                .category = 2,
                                                .ignoreMask = 4});
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_GE(index, 0);
    // Must follow CreateRock, which resets the tag's kind to 0.
    vessel->tag[index].kind = KindTarget;
    vessel->rock[index].vx = 0.25f * i;
  }
  vessel->playerRock->vx = 0.4f;
  vessel->frame = 120;
  vessel->score = 3;
  vessel->spawnWait = 17;
  Next(&vessel->random, 6);
  return vessel;
}

using CopyTest = VesselTest;

TEST_F(CopyTest, CopyEqualsTheSourceWithEveryLinkInsideItself) {
  VesselPtr source = GameUnderWay();
  VesselPtr copy = MakeVessel();
  CopyGameVessel(source.get(), copy.get());

  for (int i = 0; i < kMaxRocks; ++i) {
    SCOPED_TRACE(i);
    // A rock is copied byte for byte except for these two pointers; left as they were, they would
    // lead from the copy back into the source.
    Rock expected = source->rock[i];
    expected.owner = copy.get();
    expected.tag = &copy->tag[i];
    EXPECT_EQ(std::memcmp(&copy->rock[i], &expected, sizeof(Rock)), 0);
    EXPECT_EQ(copy->tag[i].rock, &copy->rock[i]);
    EXPECT_EQ(copy->tag[i].kind, source->tag[i].kind);
  }
  EXPECT_EQ(copy->playerIndex, source->playerIndex);
  EXPECT_EQ(copy->playerRock, &copy->rock[copy->playerIndex]);
  EXPECT_EQ(copy->nVertex, source->nVertex);
  EXPECT_EQ(copy->nVertexW, source->nVertexW);
  EXPECT_EQ(copy->nAreaVertex, source->nAreaVertex);
  EXPECT_EQ(std::memcmp(copy->vertex, source->vertex, sizeof copy->vertex), 0);
  EXPECT_EQ(std::memcmp(copy->edge, source->edge, sizeof copy->edge), 0);
  EXPECT_EQ(std::memcmp(copy->vertexW, source->vertexW, sizeof copy->vertexW), 0);
  EXPECT_EQ(std::memcmp(copy->areaVertex, source->areaVertex, sizeof copy->areaVertex), 0);
  EXPECT_EQ(std::memcmp(&copy->grainTable, &source->grainTable, sizeof copy->grainTable), 0);
  EXPECT_EQ(copy->frame, 120);
  EXPECT_EQ(copy->score, 3);
  EXPECT_EQ(copy->spawnWait, 17);
  EXPECT_EQ(copy->gameOver, 0);
  EXPECT_EQ(copy->random.pos, source->random.pos);
  EXPECT_NE(copy->pair, source->pair);
  EXPECT_EQ(copy->nPairMax, 64);
}

TEST_F(CopyTest, CopyStartsWithAnEmptyContactList) {
  VesselPtr source = GameUnderWay();
  // A made-up list in the middle of a search. None of it may carry over, least of all findNext,
  // which points into the source's buffer.
  source->nPair = 3;
  source->nPairLost = 1;
  source->findA = 2;
  source->findB = 5;
  source->findNext = source->pair + 2;
  VesselPtr copy = MakeVessel();
  CopyGameVessel(source.get(), copy.get());
  EXPECT_EQ(copy->nPair, 0);
  EXPECT_EQ(copy->nPairLost, 0);
  EXPECT_EQ(copy->findA, -1);
  EXPECT_EQ(copy->findB, -1);
  EXPECT_EQ(copy->findNext, copy->pair);
  ASSERT_NE(copy->pair, nullptr);
  copy->pair[63].depth = 2.0f;  // its own full-size buffer
}

TEST_F(CopyTest, ChangingTheCopyLeavesTheSourceAlone) {
  VesselPtr source = GameUnderWay();
  VesselPtr copy = MakeVessel();
  CopyGameVessel(source.get(), copy.get());
  // The snapshot covers the vessel itself, including the pair pointer but not the pairs behind it,
  // which live in a separate buffer.
  std::vector<unsigned char> before(sizeof(GameVessel));
  std::memcpy(before.data(), source.get(), sizeof(GameVessel));

  // DiscardRock and UpdateWorldVertices get only a tag or a rock and find the vessel through its
  // links, so a link still aimed at the source would change the source here.
  DiscardRock(&copy->tag[3]);
  copy->playerRock->angle += 0.5f;
  UpdateWorldVertices(copy->playerRock);
  const std::vector<Vec2> hexagon = RegularPolygon(6);
  EXPECT_GE(CreateRock(copy.get(), {.x = 150.0f,
                                    .y = 150.0f,
                                    .scaleX = 10.0f,
                                    .scaleY = 10.0f,
                                    .count = 6,
                                    .points = hexagon.data(),
                                    .placementMode = kPlaceFree,
                                    .category = 2,
                                    .ignoreMask = 4}),
            0);
  copy->pair[0].depth = 1.0f;
  copy->nPair = 1;
  Next(&copy->random, 256);

  EXPECT_EQ(std::memcmp(before.data(), source.get(), sizeof(GameVessel)), 0);
}

TEST_F(CopyTest, DestinationKeepsItsBufferEvenFromAVesselWithoutOne) {
  VesselPtr blank = MakeVessel();
  VesselPtr copy = MakeVessel();
  CopyGameVessel(blank.get(), copy.get());
  // The buffer comes from the destination's own setup, while the empty pools and free slots come
  // from the blank source.
  EXPECT_EQ(copy->nPairMax, 64);
  ASSERT_NE(copy->pair, nullptr);
  EXPECT_EQ(copy->nVertexW, 0);
  EXPECT_EQ(copy->rock[0].state, kStateFree);
  EXPECT_EQ(blank->pair, nullptr);
}

TEST_F(CopyTest, CopyDrawsTheSameRandomNumbers) {
  VesselPtr source = GameUnderWay();
  VesselPtr copy = MakeVessel();
  CopyGameVessel(source.get(), copy.get());
  for (int i = 0; i < 50; ++i) {
    const int32_t range = 2 + i * 3;
    ASSERT_EQ(Next(&copy->random, range), Next(&source->random, range));
  }
}

TEST_F(CopyTest, DestinationsOwnGameIsDiscardedFirst) {
  VesselPtr source = GameUnderWay();
  VesselPtr copy = MakeVessel();
  InitGame(copy.get(), 0);
  log.Take();
  CopyGameVessel(source.get(), copy.get());
  // The destination's three rocks are removed and a new game is set up in it. The source's four
  // pentagons leave no add lines, since they arrive by copying and not through CreateRock.
  EXPECT_EQ(log.Take(),
            "del(org) nVertex 11, nVertexW 11\n"
            "del(org) nVertex 3, nVertexW 3\n"
            "del(org) nVertex 0, nVertexW 0\n"
            "game init\n"
            "add(org) nVertex 4, nVertexW 4, nAreaVertex 2\n"
            "add(org) nVertex 12, nVertexW 12, nAreaVertex 4\n"
            "add(org) nVertex 15, nVertexW 15, nAreaVertex 6\n");
}

TEST_F(CopyTest, CopyingAVesselOntoItselfChangesNothing) {
  VesselPtr vessel = GameUnderWay();
  std::vector<unsigned char> before(sizeof(GameVessel));
  std::memcpy(before.data(), vessel.get(), sizeof(GameVessel));
  // Source and destination are one here, so the usual setup of the destination must not run: it
  // would wipe the game being copied.
  CopyGameVessel(vessel.get(), vessel.get());
  EXPECT_EQ(std::memcmp(before.data(), vessel.get(), sizeof(GameVessel)), 0);
}

// Copies of copies keep working: rocks can be removed from each without touching the rest.
TEST_F(CopyTest, ChainOfCopiesStaysIndependent) {
  VesselPtr first = GameUnderWay();
  VesselPtr second = MakeVessel();
  VesselPtr third = MakeVessel();
  CopyGameVessel(first.get(), second.get());
  CopyGameVessel(second.get(), third.get());
  // Slot 4 is a pentagon, so the second vessel alone loses 5 world vertices.
  DiscardRock(&second->tag[4]);
  EXPECT_EQ(first->rock[4].state, kStateInPlay);
  EXPECT_EQ(third->rock[4].state, kStateInPlay);
  EXPECT_EQ(third->rock[5].owner, third.get());
  EXPECT_EQ(third->nVertexW, first->nVertexW);
  EXPECT_EQ(second->nVertexW, first->nVertexW - 5);
}

}  // namespace

}  // namespace tolv
