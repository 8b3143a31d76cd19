/*
 * Drives RemoveRock on bases filled through the fixture and checks that the vertex, world-vertex
 * and area pools stay packed without gaps. Rocks with the same outline share one body block, and
 * rocks with equal vertex counts can share an area list, but each rock has a world block of its
 * own. A removal therefore returns the world block at once and a shared block only with its last
 * user, then lowers the start indices of later rocks. Tests that read the removal's log line call
 * TakeLog first, to drop anything logged while adding.
 */
#include <cstring>

#include "shape_fixture.h"

namespace tolv {

namespace {

using RemoveRockTest = ShapeTest;

TEST_F(RemoveRockTest, LastRockLeavesEmptyPoolsAndAFreeSlot) {
  ASSERT_EQ(Add(kPentagon), 0);
  TakeLog();
  RemoveRock(&RockAt(0));
  EXPECT_EQ(TakeLog(), "del(org) nVertex 0, nVertexW 0\n");
  EXPECT_EQ(base->nVertex, 0);
  EXPECT_EQ(base->nVertexW, 0);
  EXPECT_EQ(base->nAreaVertex, 0);
  const Rock& rock = RockAt(0);
  EXPECT_EQ(rock.state, kStateFree);
  EXPECT_EQ(rock.nRockVertex, 0);
  EXPECT_EQ(rock.areaStart, kNoBlock);
  EXPECT_EQ(rock.vertexStart, kNoBlock);
  EXPECT_EQ(rock.vertexWStart, kNoBlock);
  // A freed slot's tag points at the first entry of the tag table rather than being null.
  EXPECT_EQ(rock.tag, &base->tag[0]);
}

TEST_F(RemoveRockTest, SharedBlockStaysUntilItsLastUserGoes) {
  ASSERT_EQ(Add(kSquare, 0.0f, 0.0f), 0);
  ASSERT_EQ(Add(kSquare, 9.0f, 0.0f), 1);
  TakeLog();
  RemoveRock(&RockAt(0));
  // The log says "copy" while another rock still uses the body block. The 4 body vertices stay,
  // and only the world pool shrinks, from 8 to 4.
  EXPECT_EQ(TakeLog(), "del(copy) nVertex 4, nVertexW 4\n");
  EXPECT_EQ(RockAt(1).vertexStart, 0);
  EXPECT_EQ(RockAt(1).vertexWStart, 0);
  // Rock 1 stands at x = 9 and its first corner is at -1, so 8 at index 0 shows that its world
  // block was moved down over the removed one.
  EXPECT_EQ(base->vertexW[0].x, 8.0f);
  EXPECT_EQ(base->nAreaVertex, 2);
  RemoveRock(&RockAt(1));
  EXPECT_EQ(TakeLog(), "del(org) nVertex 0, nVertexW 0\n");
  EXPECT_EQ(base->nAreaVertex, 0);
}

// Three rocks with blocks one after another; the first is removed and the later blocks,
// with the indices pointing at them, move down.
TEST_F(RemoveRockTest, ReturnedBlocksCompactThePoolsAndFixTheLaterStarts) {
  ASSERT_EQ(Add(kSquare, 0.0f, 0.0f), 0);
  ASSERT_EQ(Add(kTriangle, 10.0f, 0.0f), 1);
  ASSERT_EQ(Add(kPentagon, 20.0f, 0.0f), 2);
  Edge pentagonEdges[5];
  // Edges and world vertices are worked out when a rock is added, so they are saved now for
  // comparison. The body vertices can be compared with kPentagon itself.
  std::memcpy(pentagonEdges, base->edge + RockAt(2).vertexStart, sizeof pentagonEdges);
  Vec2 pentagonWorld[5];
  std::memcpy(pentagonWorld, base->vertexW + RockAt(2).vertexWStart, sizeof pentagonWorld);
  TakeLog();

  RemoveRock(&RockAt(0));
  EXPECT_EQ(TakeLog(), "del(org) nVertex 8, nVertexW 8\n");
  EXPECT_EQ(base->nAreaVertex, 4);
  EXPECT_EQ(RockAt(1).vertexStart, 0);
  // The blocks hold 4, 3 and 5 vertices, starting at 0, 4 and 7. With the square's 4 gone, the
  // later starts become 0 and 3.
  EXPECT_EQ(RockAt(2).vertexStart, 3);
  EXPECT_EQ(RockAt(1).vertexWStart, 0);
  EXPECT_EQ(RockAt(2).vertexWStart, 3);
  EXPECT_EQ(RockAt(1).areaStart, 0);
  EXPECT_EQ(RockAt(2).areaStart, 2);
  // An area list here is one vertex count and a closing 0, so the pool now reads 3, 0, 5, 0.
  EXPECT_EQ(base->areaVertex[0], 3);
  EXPECT_EQ(base->areaVertex[2], 5);
  EXPECT_EQ(base->areaVertex[3], 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(base->vertex[3 + i].x, kPentagon[i].x);
    EXPECT_EQ(base->vertex[3 + i].y, kPentagon[i].y);
    EXPECT_EQ(std::memcmp(&base->edge[3 + i], &pentagonEdges[i], sizeof(Edge)), 0);
    EXPECT_EQ(base->vertexW[3 + i].x, pentagonWorld[i].x);
    EXPECT_EQ(base->vertexW[3 + i].y, pentagonWorld[i].y);
  }
  EXPECT_EQ(base->vertex[0].x, kTriangle[0].x);
}

TEST_F(RemoveRockTest, RemovingAShareholderMovesOnlyTheWorldBlock) {
  ASSERT_EQ(Add(kSquare, 0.0f, 0.0f), 0);
  ASSERT_EQ(Add(kSquare, 5.0f, 0.0f), 1);
  ASSERT_EQ(Add(kTriangle, 10.0f, 0.0f), 2);
  RemoveRock(&RockAt(0));
  EXPECT_EQ(RockAt(1).vertexStart, 0);
  // Rock 1 still holds the square's body block, so the triangle's stays at 4, while its world
  // start drops from 8 to 4.
  EXPECT_EQ(RockAt(2).vertexStart, 4);
  EXPECT_EQ(RockAt(1).vertexWStart, 0);
  EXPECT_EQ(RockAt(2).vertexWStart, 4);
  RemoveRock(&RockAt(1));
  EXPECT_EQ(RockAt(2).vertexStart, 0);
  EXPECT_EQ(RockAt(2).vertexWStart, 0);
  EXPECT_EQ(base->vertex[0].x, kTriangle[0].x);
  EXPECT_EQ(base->nVertex, 3);
  EXPECT_EQ(base->nVertexW, 3);
}

TEST_F(RemoveRockTest, SharedAreaBlockOutlivesTheRockThatMadeIt) {
  const std::vector<Vec2> diamond = {{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
  ASSERT_EQ(Add(kSquare), 0);
  ASSERT_EQ(Add(diamond, 5.0f, 0.0f), 1);
  ASSERT_EQ(Add(kTriangle, 10.0f, 0.0f), 2);
  // Square and diamond differ in shape but both have one area of 4 vertices, so they share the
  // list 4, 0. With the triangle's 3, 0 that makes four entries, not six.
  ASSERT_EQ(base->nAreaVertex, 4);
  RemoveRock(&RockAt(0));
  EXPECT_EQ(base->nAreaVertex, 4);
  EXPECT_EQ(RockAt(1).areaStart, 0);
  EXPECT_EQ(RockAt(2).areaStart, 2);
  RemoveRock(&RockAt(1));
  EXPECT_EQ(base->nAreaVertex, 2);
  EXPECT_EQ(RockAt(2).areaStart, 0);
  EXPECT_EQ(base->areaVertex[0], 3);
  EXPECT_EQ(base->areaVertex[1], 0);
}

// Pools stay packed through any order of additions and removals.
TEST_F(RemoveRockTest, PoolsStayPackedThroughMixedTraffic) {
  const std::vector<Vec2>* outlines[] = {&kSquare, &kTriangle, &kPentagon};
  for (int i = 0; i < 30; ++i) {
    // The outline repeats every 3 rocks and the scale every 4, so rocks 12 apart are alike in
    // both.
    ASSERT_EQ(Add(*outlines[i % 3], static_cast<float>(i), 0.0f, 1.0f + static_cast<float>(i % 4)),
              i);
  }
  for (int i = 0; i < 30; i += 2) {
    RemoveRock(&RockAt(i));
  }
  int worldTotal = 0;
  for (const Rock& rock : base->rock) {
    if (rock.state == kStateFree) {
      continue;
    }
    worldTotal += rock.nRockVertex;
    EXPECT_LE(rock.vertexStart + rock.nRockVertex, base->nVertex);
    EXPECT_LE(rock.vertexWStart + rock.nRockVertex, base->nVertexW);
    // The closing 0 at areaStart + 1 must itself lie inside the pool, hence the strict comparison.
    // The vertex checks above compare an end index, which may equal the pool's size.
    EXPECT_LT(rock.areaStart + 1, base->nAreaVertex);
    EXPECT_EQ(base->areaVertex[rock.areaStart], rock.nRockVertex);
    EXPECT_EQ(base->areaVertex[rock.areaStart + 1], 0);
    // The world block still matches the body block under the rock's pose.
    const Vec2 world = base->vertexW[rock.vertexWStart];
    const Vec2 local = base->vertex[rock.vertexStart];
    EXPECT_EQ(world.x, local.x + rock.x);
    EXPECT_EQ(world.y, local.y + rock.y);
  }
  // World blocks are not shared, so their lengths must add up to exactly the pool's size. Body
  // blocks can be shared, so they are only checked against the upper bound.
  EXPECT_EQ(base->nVertexW, worldTotal);
  for (int i = 1; i < 30; i += 2) {
    RemoveRock(&RockAt(i));
  }
  EXPECT_EQ(base->nVertex, 0);
  EXPECT_EQ(base->nVertexW, 0);
  EXPECT_EQ(base->nAreaVertex, 0);
}

}  // namespace

}  // namespace tolv
