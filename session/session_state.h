#pragma once

#include <cstdint>

#include "game/vessel.h"
#include "session/input.h"

namespace tolv {

// The row of side-by-side vessels and everything the screen keeps between frames.

constexpr int kMaxVessels = 16;
constexpr int kTransitionFrames = 15;
constexpr int32_t kFullFade = 16;  // a history mark at full brightness

struct SessionState {
  GameVessel* vessels;  // the 16 slots; 0 .. vesselCount-1 are live
  int32_t vesselCount;
  bool paused;
  float panelX[kMaxVessels];
  float prevPanelX[kMaxVessels];
  float panelWidth;
  float prevPanelWidth;
  int32_t transitionStep;  // 0 idle, 1..15 running
  int32_t panelFade[kMaxVessels];  // a panel's history mark, dim when new, up to kFullFade
  int32_t scoreSum;
  bool gameOverLatch;
};

}  // namespace tolv
