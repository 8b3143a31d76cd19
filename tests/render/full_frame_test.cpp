/*
 * Plays a session up to a full row of panels and draws it into memory, then checks the picture and
 * measures the time of a frame. SetUp drives the game by simulated clicks, so both tests begin
 * with the same seeded row already in play. Each frame is simulated first and then drawn from the
 * same session and history strip.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "render/draw_frame.h"
#include "render/gfx.h"
#include "shape/debug_log.h"
#include "session/frame.h"
#include "session/vessel_slots.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

// Real games in all sixteen panels, split from the title screen by clicks.
class FullRow : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    SetDebugSink(DiscardDebugText, nullptr);
    ConstructVesselSlots();
    StartSession(&session_, &input_, VesselSlots(), 4321);
    StartHistory(&strip_);
    // Clicks are given only while no transition runs. The limit of 600 frames keeps a split that
    // never comes from looping forever; FrameTime then finds too few vessels.
    for (int frame = 0; frame < 600 && session_.vesselCount < kMaxVessels; ++frame) {
      if (session_.transitionStep == 0) ClickLastPanel();
      Frame();
    }
    for (int frame = 0; frame < 120; ++frame) Frame();
  }
  void TearDown() override {
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
    GfxFixture::TearDown();
  }
  void ClickLastPanel() {
    const int32_t last = session_.vesselCount - 1;
    input_.clickButtons = kButtonLeft;
    input_.clickX = static_cast<int32_t>(session_.panelX[last] + session_.panelWidth / 2);
    input_.clickY = 384;
  }
  void Frame() {
    SimulateFrame(&session_, &input_);
    DrawFrame(&session_, &strip_);
  }
  SessionState session_;
  InputState input_;
  HistoryStrip strip_;
};

// Red and green must pass 128 and blue stay under half of red: 0xFFFF00 passes, white fails
// because 255 is not below 127.
bool Yellowish(uint32_t p) {
  return Channel(p, 16) > 0x80 && Channel(p, 8) > 0x80 && Channel(p, 0) < Channel(p, 16) / 2;
}

TEST_F(FullRow, EveryPanelShowsItsPiece) {
  std::vector<uint32_t> screen = Read(BackBufferSurface, 0, 0, 1024, 768);
  // The square searched is centred on row 384, half the screen's height; a panel width of 64 would
  // give rows 352 to 415.
  const int32_t top = static_cast<int32_t>(384 - session_.panelWidth / 2);
  for (int32_t i = 0; i < session_.vesselCount; ++i) {
    const int32_t left = static_cast<int32_t>(session_.panelX[i]);
    int yellow = 0;
    for (int32_t y = top; y < top + static_cast<int32_t>(session_.panelWidth); ++y)
      for (int32_t x = left; x < left + static_cast<int32_t>(session_.panelWidth); ++x)
        yellow += Yellowish(screen[y * 1024 + x]);
    EXPECT_GT(yellow, 0) << "panel " << i;
  }
}

TEST_F(FullRow, FrameTime) {
  using Clock = std::chrono::steady_clock;
  const int frames = 60;
  Clock::duration simulation{}, drawing{};
  for (int i = 0; i < frames; ++i) {
    auto start = Clock::now();
    SimulateFrame(&session_, &input_);
    auto simulated = Clock::now();
    DrawFrame(&session_, &strip_);
    Read(BackBufferSurface, 0, 0, 1, 1);  // wait until the frame is drawn
    simulation += simulated - start;
    drawing += Clock::now() - simulated;
  }
  auto perFrame = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / frames;
  };
  // The times are only reported, so a slow machine cannot fail the test.
  std::printf("16-vessel frame: simulation %.2f ms, drawing and presenting %.2f ms\n",
              perFrame(simulation), perFrame(drawing));
  RecordProperty("drawMicroseconds", static_cast<int>(perFrame(drawing) * 1000));
  EXPECT_EQ(session_.vesselCount, kMaxVessels);
}

}  // namespace

}  // namespace tolv
