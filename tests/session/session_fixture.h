#pragma once

#include <gtest/gtest.h>

#include "shape/debug_log.h"
#include "session/frame.h"
#include "session/input.h"
#include "session/panel_layout.h"
#include "session/panels.h"
#include "session/session_state.h"
#include "session/vessel_slots.h"

namespace tolv {

// The program's own 16 slots, started as the game starts; the log is dropped.
class SessionTest : public ::testing::Test {
 protected:
  static constexpr int32_t kSeed = 1234;

  void SetUp() override {
    SetDebugSink(DiscardDebugText, nullptr);
    ConstructVesselSlots();
    StartSession(&session, &input, VesselSlots(), kSeed);
    LayoutPanels(&session);
  }

  void TearDown() override { SetDebugSink(nullptr, nullptr); }

  GameVessel& Slot(int i) { return session.vessels[i]; }

  void ClickLeft(int32_t x, int32_t y) {
    InputLeftButtonDown(&input, kButtonLeft, x, y);
    InputLeftButtonUp(&input);
    ApplyClick(&session, &input);
  }

  void ClickRight(int32_t x, int32_t y) {
    InputRightButtonDown(&input, kButtonRight, x, y);
    InputRightButtonUp(&input);
    ApplyClick(&session, &input);
  }

  // Runs the layout until a running glide has landed.
  void FinishGlide() {
    for (int i = 0; i <= kTransitionFrames && session.transitionStep != 0; ++i) {
      LayoutPanels(&session);
    }
    ASSERT_EQ(session.transitionStep, 0);
  }

  // The middle of live panel i, as a click position.
  int32_t MiddleX(int i) const {
    return static_cast<int32_t>(session.panelX[i] + session.panelWidth / 2.0f);
  }
  static constexpr int32_t kMiddleY = 384;

  // Splits panel 0 until the row holds count vessels, each glide run to its end.
  void GrowRowTo(int32_t count) {
    while (session.vesselCount < count) {
      ClickLeft(MiddleX(0), kMiddleY);
      FinishGlide();
    }
  }

  SessionState session{};
  InputState input{};
};

}  // namespace tolv
