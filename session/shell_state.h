#pragma once

#include <cstdint>

#include "game/vessel.h"
#include "session/input.h"

// The row of side-by-side vessels and everything the screen keeps between frames.

constexpr int kMaxVessels = 16;
constexpr int kTransitionFrames = 15;

struct ShellState {
  GameVessel* vessels;  // the 16 slots; 0 .. vesselCount-1 are live
  int32_t vesselCount;
  bool paused;
  float panelX[kMaxVessels];
  float prevPanelX[kMaxVessels];
  float panelWidth;
  float prevPanelWidth;
  int32_t transitionStep;  // 0 idle, 1..15 running
  int32_t panelFade[kMaxVessels];
  int32_t scoreSum;
  bool gameOverLatch;
  int32_t historyIndex;
};
