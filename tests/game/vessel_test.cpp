/*
 * Checks a vessel's life outside play: what ConstructGameVessel leaves in it and logs, and what
 * DestroyGameVessel and ClearRockBase release. Construction has to come before any other use of
 * the memory, and DestroyGameVessel before the memory is freed, because the pair buffer is a
 * separate allocation held through the vessel. A VesselPtr takes care of both; tests that prepare
 * the raw memory or look at a vessel after its destruction make the two calls themselves.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "vessel_fixture.h"

namespace tolv {

namespace {

using VesselConstructionTest = VesselTest;

TEST_F(VesselConstructionTest, NewVesselIsAnEmptyWorld) {
  VesselPtr vessel = MakeVessel();
  for (int i = 0; i < kMaxRocks; ++i) {
    const Rock& rock = vessel->rock[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(rock.state, kStateFree);
    EXPECT_EQ(rock.nRockVertex, 0);
    EXPECT_EQ(rock.areaStart, kNoBlock);
    EXPECT_EQ(rock.vertexStart, kNoBlock);
    EXPECT_EQ(rock.vertexWStart, kNoBlock);
    EXPECT_EQ(rock.tag, &vessel->tag[i]);
    EXPECT_EQ(vessel->tag[i].rock, &rock);
    EXPECT_EQ(vessel->tag[i].kind, 0u);
  }
  for (const Wire& wire : vessel->wire) {
    EXPECT_EQ(wire.length, -1.0f);
  }
  EXPECT_EQ(vessel->nAreaVertex, 0);
  EXPECT_EQ(vessel->nVertex, 0);
  EXPECT_EQ(vessel->nVertexW, 0);
  EXPECT_EQ(vessel->gravity.x, 0.0f);
  EXPECT_EQ(vessel->gravity.y, 0.0025f);
  // Construction allocates no pairs; the buffer comes later, with InitGame.
  EXPECT_EQ(vessel->nPairMax, 0);
  EXPECT_EQ(vessel->pair, nullptr);
  EXPECT_EQ(vessel->nPair, 0);
  EXPECT_EQ(vessel->findA, -1);
  EXPECT_EQ(vessel->findB, -1);
  EXPECT_EQ(vessel->grain.flags, 0);
  EXPECT_EQ(vessel->random.pos, 0);
  EXPECT_EQ(vessel->frame, 0);
  EXPECT_EQ(vessel->score, 0);
}

TEST_F(VesselConstructionTest, ConstructionClearsWhateverTheSlotHeld) {
  // Not made by MakeVessel, which would construct the vessel before the pattern is written; hence
  // the explicit DestroyGameVessel at the end.
  std::unique_ptr<GameVessel> slot(new GameVessel);
  // With 0x5A in every byte, a field that construction forgets shows up as something other than 0.
  // The cast tells the compiler that overwriting the object's bytes is meant.
  std::memset(static_cast<void*>(slot.get()), 0x5A, sizeof(GameVessel));
  slot->nPairMax = 0;  // a slot never holds a buffer before its construction
  ConstructGameVessel(slot.get());
  EXPECT_EQ(slot->score, 0);
  EXPECT_EQ(slot->gameOver, 0);
  EXPECT_EQ(slot->playerRock, nullptr);
  EXPECT_EQ(slot->pair, nullptr);
  EXPECT_EQ(slot->rock[5].state, kStateFree);
  DestroyGameVessel(slot.get());
}

// A cell index, counted as row * 192 + column, and the value there: 2 on the border, 1 on open
// ground.
struct CellCase {
  int cell;
  int16_t value;
};

class GrainTableTest : public VesselTest, public testing::WithParamInterface<CellCase> {};

TEST_P(GrainTableTest, BorderTwoCellsDeepAroundOpenGround) {
  VesselPtr vessel = MakeVessel();
  EXPECT_EQ(vessel->grainTable.cell[GetParam().cell], GetParam().value);
}

// Rows and columns 0, 1, 190 and 191 are border. So 193 (row 1, column 1) and 385 (row 2, column
// 1) hold 2, while 386 (row 2, column 2) is the first open cell.
INSTANTIATE_TEST_SUITE_P(Cells, GrainTableTest,
                         testing::Values(CellCase{0, 2}, CellCase{193, 2}, CellCase{385, 2},
                                         CellCase{36863, 2}, CellCase{386, 1},
                                         CellCase{189 * 192 + 189, 1}, CellCase{190 * 192 + 100, 2},
                                         CellCase{100 * 192 + 190, 2}, CellCase{100 * 192 + 1, 2},
                                         CellCase{2 * 192 + 189, 1}));

TEST_F(VesselConstructionTest, GrainTableCountsMatchTheBorder) {
  VesselPtr vessel = MakeVessel();
  int border = 0;
  for (int16_t cell : vessel->grainTable.cell) {
    ASSERT_TRUE(cell == 1 || cell == 2);
    border += cell == 2;
  }
  // The open ground is 188 cells each way (2 to 189), which leaves 36864 - 35344 = 1520 border
  // cells.
  EXPECT_EQ(border, kGrainCells - 188 * 188);
}

// The seven lines in their order and form, each product its two factors', the counts the
// records hold, and sizes that fit together: a vessel holds its rock base and its grid.
TEST_F(VesselConstructionTest, ConstructionLogsTheSevenSizeLines) {
  VesselPtr vessel = MakeVessel();
  const std::string text = log.Take();
  int vessel1 = 0, vessel2 = 0, grain = 0, grains = 0, grainProduct = 0, cell = 0, cells = 0;
  int cellProduct = 0, rockBase = 0, rock = 0, rocks = 0, rockProduct = 0, wire = 0, wires = 0;
  int wireProduct = 0, used = 0;
  double kbytes1 = 0, kbytes2 = 0;
  // The 17 counts the values read; %n is not among them but stores how many characters were used,
  // which the next check compares with the whole text.
  ASSERT_EQ(std::sscanf(text.c_str(),
                        "vessel size : %d(%lfKbytes)\n"
                        "spuVessel size : %d(%lfKbytes)\n"
                        "grain size : %d * %d = %d(bytes)\n"
                        "graintable size : %d * %d = %d(bytes)\n"
                        "rockbase size : %d(bytes)\n"
                        "rock size : %d * %d = %d(bytes)\n"
                        "wire size : %d * %d = %d(bytes)\n%n",
                        &vessel1, &kbytes1, &vessel2, &kbytes2, &grain, &grains, &grainProduct,
                        &cell, &cells, &cellProduct, &rockBase, &rock, &rocks, &rockProduct,
                        &wire, &wires, &wireProduct, &used),
            17)
      << text;
  EXPECT_EQ(static_cast<size_t>(used), text.size()) << "lines after the seven: " << text;
  EXPECT_EQ(vessel1, vessel2);
  EXPECT_NEAR(kbytes1, vessel1 / 1024.0, 1e-6);
  EXPECT_NEAR(kbytes2, vessel1 / 1024.0, 1e-6);
  EXPECT_EQ(grains, 1);
  EXPECT_EQ(grainProduct, grain);
  EXPECT_EQ(cell, 2);
  EXPECT_EQ(cells, 36864);
  EXPECT_EQ(cellProduct, 73728);
  EXPECT_EQ(rocks, 128);
  EXPECT_EQ(rockProduct, rock * 128);
  EXPECT_EQ(wires, 8);
  EXPECT_EQ(wireProduct, wire * 8);
  // At least and not equal, because both records hold more than the parts added up here.
  EXPECT_GE(rockBase, rockProduct + wireProduct);
  EXPECT_GE(vessel1, rockBase + grain + cellProduct);
}

TEST_F(VesselConstructionTest, DestroyingAVesselNeverSetUpLogsNothing) {
  // A raw pointer, since the deleter of VesselPtr would destroy the vessel a second time.
  GameVessel* vessel = new GameVessel;
  ConstructGameVessel(vessel);
  log.Take();
  DestroyGameVessel(vessel);
  EXPECT_EQ(log.Take(), "");
  delete vessel;
}

TEST_F(VesselConstructionTest, DestroyingRemovesEveryRockInSlotOrder) {
  GameVessel* vessel = new GameVessel;
  ConstructGameVessel(vessel);
  InitGame(vessel, 0);
  log.Take();
  DestroyGameVessel(vessel);
  EXPECT_EQ(log.Take(),
            "del(org) nVertex 11, nVertexW 11\n"
            "del(org) nVertex 3, nVertexW 3\n"
            "del(org) nVertex 0, nVertexW 0\n");
  EXPECT_EQ(vessel->pair, nullptr);
  EXPECT_EQ(vessel->nPairMax, 0);
  delete vessel;
}

using ClearRockBaseTest = VesselTest;

TEST_F(ClearRockBaseTest, ReplacesThePairBufferAndResetsTheList) {
  VesselPtr vessel = MakeVessel();
  ClearRockBase(vessel.get(), 64);
  ASSERT_NE(vessel->pair, nullptr);
  vessel->pair[63].depth = 1.0f;  // the whole buffer is usable
  // Spoils each field of the list so that the second call has something to reset; findNext also
  // points into the buffer that call replaces.
  vessel->nPair = 5;
  vessel->nPairLost = 2;
  vessel->findA = 3;
  vessel->findB = 4;
  vessel->findNext = vessel->pair + 5;
  vessel->nVertex = 7;
  vessel->gravity = Vec2{1.0f, 1.0f};
  ClearRockBase(vessel.get(), 64);
  EXPECT_EQ(vessel->nPairMax, 64);
  ASSERT_NE(vessel->pair, nullptr);
  EXPECT_EQ(vessel->nPair, 0);
  EXPECT_EQ(vessel->nPairLost, 0);
  EXPECT_EQ(vessel->findA, -1);
  EXPECT_EQ(vessel->findB, -1);
  EXPECT_EQ(vessel->findNext, vessel->pair);
  EXPECT_EQ(vessel->nVertex, 0);
  EXPECT_EQ(vessel->gravity.x, 0.0f);
  EXPECT_EQ(vessel->gravity.y, 0.0025f);
  // Capacity 0 is allowed and leaves no buffer at all.
  ClearRockBase(vessel.get(), 0);
  EXPECT_EQ(vessel->pair, nullptr);
  EXPECT_EQ(vessel->nPairMax, 0);
}

class ClearRockBaseDeathTest : public testing::TestWithParam<int32_t> {};

// A size cut to 32 bits would hide the failure: 200000000 * 36 = 7200000000 would shrink to
// 2905032704 bytes, a request that may succeed with a buffer far too small.
TEST_P(ClearRockBaseDeathTest, BufferBeyond32BitsEndsTheProgram) {
  // EXPECT_DEATH runs the block in a child process and looks for the message in its error output;
  // the threadsafe style starts that child by running the test binary anew.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        std::unique_ptr<RockBase> base(new RockBase{});
        ClearRockBase(base.get(), GetParam());
      },
      "out of memory");
}

// 36-byte pairs: 200 million of them need 7.2 GB; a negative count is no size at all.
INSTANTIATE_TEST_SUITE_P(Capacities, ClearRockBaseDeathTest,
                         testing::Values(200000000, 2147483647, -1));

}  // namespace

}  // namespace tolv
