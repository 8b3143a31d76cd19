/*
 * Builds a complete game for the rules tests and gives them ways to add bodies and contacts
 * directly. The debug sink is set before the vessel is constructed, and PlayFrame runs both
 * physics substeps before UpdateGame, so the rules see the contacts of the same frame.
 */
#include "game_fixture.h"

#include "game/game_rules.h"
#include "game/game_rules_bodies.h"
#include "game/game_setup.h"
#include "physics/physics_step.h"
#include "shape/debug_log.h"
#include "shape/shape.h"

namespace tolv {

GameTest::GameTest() : vessel_(std::make_unique<GameVessel>()) {
  SetDebugSink(DiscardDebugText, nullptr);
  ConstructGameVessel(vessel_.get());
  InitGame(vessel_.get(), 0);
}

GameTest::~GameTest() {
  DestroyGameVessel(vessel_.get());
}

int GameTest::AddTarget(float x, float y, int corners, float size, float angle) {
  const int index = MakeTarget(vessel_.get(), corners, size, x, y, angle);
  EXPECT_GE(index, 0);
  return index;
}

int GameTest::AddShot(float x, float y, float angle) {
  const int index = FireShot(vessel_.get(), x, y, angle);
  EXPECT_GE(index, 0);
  return index;
}

void GameTest::AddContact(int a, int b) {
  RockBase* base = vessel_.get();
  ASSERT_LT(base->nPair, base->nPairMax);
  Pair& pair = base->pair[base->nPair++];
  pair = Pair{};
  const uint32_t lo = static_cast<uint32_t>(a < b ? a : b);
  const uint32_t hi = static_cast<uint32_t>(a < b ? b : a);
  // The lower index goes in the upper half, so contacts (5, 2) and (2, 5) both get the key
  // 0x00020005.
  pair.key = lo << 16 | hi;
  pair.vertexId = base->rock[a].vertexWStart;
  pair.depth = 0.5f;
}

void GameTest::Place(int index, float x, float y) {
  Rock& r = vessel_->rock[index];
  r.x = x;
  r.y = y;
  UpdateWorldVertices(&r);
}

void PlayFrame(GameVessel* vessel) {
  StepPhysics(vessel, 0);
  StepPhysics(vessel, 1);
  UpdateGame(vessel);
}

}  // namespace tolv
