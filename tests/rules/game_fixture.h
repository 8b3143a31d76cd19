#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/vessel.h"

namespace tolv {

// A vessel in its opening position (wall 0, fence 1, piece 2), with the debug log silenced.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  GameVessel* vessel() { return vessel_.get(); }
  Rock& rock(int index) { return vessel_->rock[index]; }
  Rock& piece() { return *vessel_->playerRock; }

  // Bodies as the rules make them; each asserts it was placed.
  int AddTarget(float x, float y, int corners = 4, float size = 10.0f, float angle = 0.0f);
  int AddShot(float x, float y, float angle = 0.0f);

  // A recorded contact between two rocks, as the substeps would leave it.
  void AddContact(int a, int b);

  // Moves a rock and refreshes its outline and box.
  void Place(int index, float x, float y);

 private:
  std::unique_ptr<GameVessel> vessel_;
};

// Two substeps, then the rules: one frame of play.
void PlayFrame(GameVessel* vessel);

}  // namespace tolv
