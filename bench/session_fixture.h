#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/vessel_snapshot.h"
#include "game/vessel.h"
#include "session/input.h"
#include "session/session_state.h"

namespace tolv {

// The frame loop's sixteen slots with their screen and input state, built the way a player
// builds a row: the mid-game vessel in slot 0, split on its panel until the row is full.
class SessionFixture {
 public:
  SessionFixture();
  ~SessionFixture();
  SessionFixture(const SessionFixture&) = delete;
  SessionFixture& operator=(const SessionFixture&) = delete;

  // The game as the program starts it: slot 0 on the title screen, seeded.
  void SetUpTitleScreen();

  // Slot 0 at the mid-game position, split until `vessels` are live, the glide finished.
  void SetUpMidGameRow(int32_t vessels);

  // Keeps the whole row, every slot and the screen and input state, to go back to.
  void Save();
  void Restore();

  int32_t RocksInPlay() const;

  SessionState session{};
  InputState input{};

 private:
  std::unique_ptr<GameVessel[]> slots_;
  std::vector<std::unique_ptr<VesselSnapshot>> savedSlots_;
  SessionState savedSession_{};
  InputState savedInput_{};
};

}  // namespace tolv
