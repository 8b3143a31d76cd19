// The glow worked out from centre lines must show what drawing every segment as nine lines
// shows: over real games, the two screens may differ in at most 1 % of the pixels, by at
// most 16 levels in any channel (alpha included: the canvas's alpha is added onto the
// screen), and only where centre lines cross or touch, that is within the glow's reach of
// a pixel that two or more centre lines cover.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/gfx.h"
#include "render/history_strip.h"
#include "render/screen.h"
#include "render/vessel_glow.h"
#include "render/vessel_outline.h"
#include "session/frame.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

constexpr int32_t kPixels = kBackBufferWidth * kBackBufferHeight;
constexpr int32_t kMostDiffering = kPixels / 100;
constexpr int32_t kMostLevels = 16;
constexpr int32_t kReach = 2;  // the glow's reach around a centre line

int32_t Levels(uint32_t a, uint32_t b) {
  int32_t worst = 0;
  for (int shift = 0; shift <= 24; shift += 8) {
    const int32_t d = std::abs(Channel(a, shift) - Channel(b, shift));
    if (d > worst) worst = d;
  }
  return worst;
}

std::string Hex(uint32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", colour);
  return text;
}

class GlowLikeLines : public GfxFixture {
 protected:
  void SetUp() override {
    UseBuiltFont();
    GfxFixture::SetUp();
    StartHistory(&strip_);
    drawingBefore_ = CurrentGlowDrawing();
    SetDebugSink(DiscardDebugText, nullptr);
    ConstructVesselSlots();
    StartSession(&session_, &input_, VesselSlots(), seed_);
  }

  void TearDown() override {
    SetGlowDrawing(drawingBefore_);
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
    GfxFixture::TearDown();
  }

  // The frame's screen drawn both ways from the same history strip, then shown.
  ::testing::AssertionResult SameScreen(const char* when) {
    GfxBeginFrame();
    if (!session_.paused) UpdateHistory(&session_, &strip_);
    SetGlowDrawing(GlowDrawing::LineByLine);
    ComposeScreen(&session_, &strip_);
    const std::vector<uint32_t> lines = Read(BackBufferSurface, 0, 0, 1024, 768);
    GfxBeginFrame();
    SetGlowDrawing(GlowDrawing::FromCentreLines);
    ComposeScreen(&session_, &strip_);
    const std::vector<uint32_t> glow = Read(BackBufferSurface, 0, 0, 1024, 768);
    GfxEndFrame();
    if (lines == glow) return ::testing::AssertionSuccess();
    return Judge(lines, glow, when);
  }

  // Screen pixels within the glow's reach of a canvas pixel two or more centre lines
  // cover, counted line by line in the canvas's alpha.
  std::vector<bool> Crossings() {
    std::vector<bool> near(kPixels, false);
    const int32_t size = static_cast<int32_t>(session_.panelWidth);
    const int32_t top = static_cast<int32_t>(384.0f - session_.panelWidth / 2);
    const int32_t side = size + 2 * kReach;
    for (int32_t i = 0; i < session_.vesselCount; ++i) {
      GfxSetRenderTarget(VesselCanvasSurface);
      GfxClear(0x00000000);
      GfxSetBlend(GfxBlend::One, GfxBlend::One);
      ForEachOutlineSegment(&session_.vessels[i], size, [](const OutlineSegment& s) {
        const float r = kReach;
        GfxDrawLine(s.a.x + r, s.a.y + r, s.b.x + r, s.b.y + r, 0x01000000);
      });
      GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
      const std::vector<uint32_t> count = Read(VesselCanvasSurface, 0, 0, side, side);
      const int32_t left = static_cast<int32_t>(session_.panelX[i]);
      for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
          if (Channel(count[y * side + x], 24) < 2) continue;
          for (int32_t dy = -kReach; dy <= kReach; ++dy) {
            for (int32_t dx = -kReach; dx <= kReach; ++dx) {
              const int32_t sx = left + x - kReach + dx;
              const int32_t sy = top + y - kReach + dy;
              if (sx < 0 || sy < 0 || sx >= kBackBufferWidth || sy >= kBackBufferHeight) continue;
              if (std::abs(dx) + std::abs(dy) <= kReach && (dx == 0 || dy == 0))
                near[sy * kBackBufferWidth + sx] = true;
            }
          }
        }
      }
    }
    GfxSetRenderTarget(BackBufferSurface);
    return near;
  }

  ::testing::AssertionResult Judge(const std::vector<uint32_t>& lines,
                                   const std::vector<uint32_t>& glow, const char* when) {
    const std::vector<bool> near = Crossings();
    int32_t differing = 0;
    int32_t apart = 0;
    int32_t worst = -1;
    int32_t worstAt = 0;
    int32_t firstApart = 0;
    for (int32_t p = 0; p < kPixels; ++p) {
      if (lines[p] == glow[p]) continue;
      ++differing;
      const int32_t levels = Levels(lines[p], glow[p]);
      if (levels > worst) {
        worst = levels;
        worstAt = p;
      }
      if (!near[p] && apart++ == 0) firstApart = p;
    }
    if (differing <= kMostDiffering && worst <= kMostLevels && apart == 0)
      return ::testing::AssertionSuccess();
    auto at = [&](int32_t p) {
      return "(" + std::to_string(p % kBackBufferWidth) + ", " +
             std::to_string(p / kBackBufferWidth) + "): line by line " + Hex(lines[p]) +
             ", from centre lines " + Hex(glow[p]);
    };
    auto failure = ::testing::AssertionFailure();
    failure << when << ", " << session_.vesselCount << " vessels: " << differing
            << " pixels differ (at most " << kMostDiffering << "), the worst by " << worst
            << " levels (at most " << kMostLevels << ") at " << at(worstAt);
    if (apart > 0)
      failure << "; " << apart << " of them where no centre lines cross or touch, first at "
              << at(firstApart);
    return failure;
  }

  void Click(int32_t buttons, int32_t x) {
    input_.clickButtons = buttons;
    input_.clickX = x;
    input_.clickY = 384;
  }

  static bool AnyFading(const SessionState& session) {
    for (int32_t i = 0; i < session.vesselCount; ++i) {
      for (const Rock& rock : session.vessels[i].rock) {
        if (rock.state != kStateFree && rock.fade > 0.0f) return true;
      }
    }
    return false;
  }

  GlowDrawing drawingBefore_ = GlowDrawing::LineByLine;
  int32_t seed_ = 2468;
  HistoryStrip strip_{};
  SessionState session_{};
  InputState input_{};
};

// From the title screen: the game started by a split and one of the two removed again, so
// that one vessel plays alone for a while; then a click on the last panel whenever the
// panels stand still, so every row up to 16 vessels and the glides between them are
// drawn; then the full row plays on, hit rocks fading.
TEST_F(GlowLikeLines, GamesSplitUpToAFullRow) {
  bool seen[kMaxVessels + 1] = {};
  int32_t fadingFrames = 0;
  int32_t fullRowFrames = 0;
  int32_t aloneFrames = 0;
  bool removed = false;
  for (int32_t frame = 0; frame < 1000 && fullRowFrames < 200; ++frame) {
    if (session_.transitionStep == 0) {
      if (!removed && session_.vesselCount == 2) {
        Click(kButtonRight, static_cast<int32_t>(session_.panelX[1] + 8));
        removed = true;
      } else if (removed && session_.vesselCount == 1 && aloneFrames < 60) {
        ++aloneFrames;
      } else if (session_.vesselCount < kMaxVessels) {
        Click(kButtonLeft, static_cast<int32_t>(session_.panelX[session_.vesselCount - 1] + 8));
      }
    }
    SimulateFrame(&session_, &input_);
    if (session_.vessels[0].frame >= 0) seen[session_.vesselCount] = true;
    fadingFrames += AnyFading(session_);
    fullRowFrames += session_.vesselCount == kMaxVessels;
    const std::string when = "frame " + std::to_string(frame);
    ASSERT_TRUE(SameScreen(when.c_str()));
  }
  for (int32_t count : {1, 2, 8, 16}) EXPECT_TRUE(seen[count]) << count << " vessels never shown";
  EXPECT_EQ(aloneFrames, 60);
  EXPECT_GT(fadingFrames, 0);
}

// Eight vessels play until the first game over turns its score red; a little later the
// row is paused, its banner over it.
TEST_F(GlowLikeLines, AGameOverAndThePauseBanner) {
  seed_ = 42;
  StartSession(&session_, &input_, VesselSlots(), seed_);
  int32_t overFrames = 0;
  int32_t pausedFrames = 0;
  for (int32_t frame = 0; frame < 6000 && pausedFrames < 20; ++frame) {
    if (session_.transitionStep == 0 && session_.vesselCount < 8 && overFrames == 0)
      Click(kButtonLeft, static_cast<int32_t>(session_.panelX[session_.vesselCount - 1] + 8));
    if (overFrames == 30) InputKeyDown(&input_, kKeySpace);
    SimulateFrame(&session_, &input_);
    overFrames += session_.gameOverLatch;
    pausedFrames += session_.paused;
    if (frame % 8 != 0 && overFrames == 0) continue;  // the long game before is much alike
    const std::string when = "frame " + std::to_string(frame);
    ASSERT_TRUE(SameScreen(when.c_str()));
  }
  EXPECT_EQ(session_.vesselCount, 8);
  EXPECT_GT(overFrames, 30);
  EXPECT_EQ(pausedFrames, 20);
}

}  // namespace

}  // namespace tolv
