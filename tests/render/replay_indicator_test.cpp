// The replay viewer's indicator: drawn only while a replay plays, in its corner only; and a
// frame the viewer held adds no row to the history strip.
#include <gtest/gtest.h>

#include <vector>

#include "render/draw_frame.h"
#include "render/gfx.h"
#include "session/frame.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

// The indicator's corner, and the history strip's band.
constexpr int32_t kCornerWidth = 240;
constexpr int32_t kCornerHeight = 96;
constexpr int32_t kBandLeft = 384;
constexpr int32_t kBandWidth = 256;

class Indicator : public GfxFixture {
 protected:
  void SetUp() override {
    UseBuiltFont();
    GfxFixture::SetUp();
    SetDebugSink(DiscardDebugText, nullptr);
    ConstructVesselSlots();
    StartSession(&session_, &input_, VesselSlots(), 77);
    StartHistory(&strip_);
    input_.clickButtons = kButtonLeft;  // start, split, and let the strip fill a little
    input_.clickX = 512;
    input_.clickY = 384;
    for (int frame = 0; frame < 60; ++frame) {
      SimulateFrame(&session_, &input_);
      DrawFrame(&session_, &strip_);
    }
  }
  void TearDown() override {
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
    GfxFixture::TearDown();
  }

  std::vector<uint32_t> Drawn(const ViewerState* viewer) {
    DrawFrame(&session_, &strip_, viewer);
    return Read(BackBufferSurface, 0, 0, kBackBufferWidth, kBackBufferHeight);
  }

  static int32_t LitIn(const std::vector<uint32_t>& picture, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1) {
    int32_t lit = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) lit += (picture[y * kBackBufferWidth + x] & 0xFFFFFF) != 0;
    return lit;
  }

  static bool SameOutsideTheCorner(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    for (int32_t y = 0; y < kBackBufferHeight; ++y)
      for (int32_t x = 0; x < kBackBufferWidth; ++x)
        if ((x >= kCornerWidth || y >= kCornerHeight) &&
            a[y * kBackBufferWidth + x] != b[y * kBackBufferWidth + x])
          return false;
    return true;
  }

  static std::vector<uint32_t> Band(const std::vector<uint32_t>& picture) {
    std::vector<uint32_t> band;
    for (int32_t y = 0; y < kBackBufferHeight; ++y)
      for (int32_t x = kBandLeft; x < kBandLeft + kBandWidth; ++x)
        band.push_back(picture[y * kBackBufferWidth + x]);
    return band;
  }

  SessionState session_;
  InputState input_;
  HistoryStrip strip_;
};

TEST_F(Indicator, ShowsOnlyWhileAReplayPlaysAndOnlyInItsCorner) {
  session_.paused = true;  // the strip stands still, so every picture is of the same frame
  const std::vector<uint32_t> plain = Drawn(nullptr);
  ViewerState viewer{false, false, 0, 59, 600, false, 0};
  EXPECT_EQ(Drawn(&viewer), plain);  // a live game shows none
  EXPECT_EQ(LitIn(plain, 0, 0, kCornerWidth, kCornerHeight), 0);

  viewer.watching = true;
  const std::vector<uint32_t> shown = Drawn(&viewer);
  EXPECT_GT(LitIn(shown, 0, 0, kCornerWidth, 54), 200);  // REPLAY 1X, FRAME 59
  // The progress bar, under where HELD goes.
  EXPECT_EQ(LitIn(shown, 0, 74, kCornerWidth, kCornerHeight), 208 * 4);
  EXPECT_TRUE(SameOutsideTheCorner(shown, plain));

  viewer.paused = true;
  const std::vector<uint32_t> held = Drawn(&viewer);
  EXPECT_GT(LitIn(held, 0, 54, kCornerWidth, 74), 50);  // HELD under the two lines
  EXPECT_EQ(LitIn(shown, 0, 54, kCornerWidth, 74), 0);
  EXPECT_TRUE(SameOutsideTheCorner(held, plain));

  viewer.speed = kViewerAsFastAsPossible;  // a longer word than 1X
  EXPECT_GT(LitIn(Drawn(&viewer), 0, 0, kCornerWidth, 36), LitIn(held, 0, 0, kCornerWidth, 36));
}

TEST_F(Indicator, AFrameTheViewerHeldAddsNoRowToTheStrip) {
  ViewerState viewer{true, true, 0, 59, 600, false, 0};
  const std::vector<uint32_t> before = Band(Drawn(&viewer));
  EXPECT_EQ(Band(Drawn(&viewer)), before);
  EXPECT_EQ(Band(Drawn(&viewer)), before);
  viewer.moved = true;
  EXPECT_NE(Band(Drawn(&viewer)), before);
}

}  // namespace

}  // namespace tolv
