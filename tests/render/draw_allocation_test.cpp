// Drawing allocates nothing per frame.
// This binary counts every allocation through the global operator new.
#include <gtest/gtest.h>

#include <cstdint>

#include "render/draw_frame.h"
#include "render/gfx.h"
#include "session/frame.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"
#include "tests/render/gfx_fixture.h"
#include "tests/support/allocation_counter.h"

namespace tolv {

namespace {

class DrawAllocation : public GfxFixture {};

// A row split up to sixteen vessels, then played on: the frames after the splits are drawn
// with the count of allocations kept before and after.
TEST_F(DrawAllocation, FramesOfAFullRowAllocateNothing) {
  SetDebugSink(DiscardDebugText, nullptr);
  ConstructVesselSlots();
  SessionState session{};
  InputState input{};
  HistoryStrip strip{};
  StartHistory(&strip);
  StartSession(&session, &input, VesselSlots(), 541);
  for (int32_t frame = 0; frame < 600 && session.vesselCount < kMaxVessels; ++frame) {
    if (session.transitionStep == 0) {
      input.clickButtons = kButtonLeft;
      input.clickX = static_cast<int32_t>(session.panelX[session.vesselCount - 1] + 8);
      input.clickY = 384;
    }
    SimulateFrame(&session, &input);
    DrawFrame(&session, &strip);
  }
  ASSERT_EQ(session.vesselCount, kMaxVessels);
  int64_t drawn = 0;
  for (int32_t frame = 0; frame < 40; ++frame) {
    SimulateFrame(&session, &input);
    const int64_t before = AllocationCount();
    DrawFrame(&session, &strip);
    drawn += AllocationCount() - before;
  }
  EXPECT_EQ(drawn, 0);
  DestroyVesselSlots();
  SetDebugSink(nullptr, nullptr);
}

}  // namespace

}  // namespace tolv
