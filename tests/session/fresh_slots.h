#pragma once

#include <gtest/gtest.h>

#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

// The program's 16 slots built afresh for each test, as a program starts with them (what a
// slot held before shows in the frames after its next opening position); the log dropped.
class FreshSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDebugSink(DiscardDebugText, nullptr);
    DestroyVesselSlots();
    ConstructVesselSlots();
  }
  void TearDown() override {
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
  }
};

}  // namespace tolv
