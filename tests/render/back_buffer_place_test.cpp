// The frame drawn straight into a window of the back buffer's size must be the picture
// drawn into the back buffer of our own, word for word: primitive by primitive where
// edges pass through pixel centres, and over real games.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gfx.h"
#include "render/gfx_textures.h"
#include "render/history_strip.h"
#include "render/screen.h"
#include "render/vessel_glow.h"
#include "session/frame.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBackground = 0xFF203040;
constexpr GfxBackBufferPlace kWindow = GfxBackBufferPlace::WindowWhenItFits;
constexpr GfxBackBufferPlace kOwn = GfxBackBufferPlace::OwnTarget;

// The first pixel where two pictures of the screen differ, told as its place and words.
::testing::AssertionResult SamePicture(const std::vector<uint32_t>& window,
                                       const std::vector<uint32_t>& own) {
  for (size_t p = 0; p < own.size(); ++p) {
    if (window[p] == own[p]) continue;
    char text[128];
    std::snprintf(text, sizeof text, "(%zu, %zu): in the window 0x%08X, in our own 0x%08X",
                  p % kBackBufferWidth, p / kBackBufferWidth, window[p], own[p]);
    return ::testing::AssertionFailure() << text;
  }
  return ::testing::AssertionSuccess();
}

class BackBufferPlace : public GfxFixture {
 protected:
  void SetUp() override {
    UseBuiltFont();
    GfxFixture::SetUp();
    placeBefore_ = GfxCurrentBackBufferPlace();
  }
  void TearDown() override {
    GfxPlaceBackBuffer(placeBefore_);
    DestroyTexture(&texture_);
    GfxFixture::TearDown();
  }
  std::vector<uint32_t> Screen() {
    return Read(BackBufferSurface, 0, 0, 1024, 768);
  }
  // A picture of sharp single texels, where a sample one texel off shows.
  const GfxTexture* Pattern() {
    std::vector<uint32_t> texels(64 * 64);
    for (int32_t i = 0; i < 64 * 64; ++i)
      texels[i] = 0x80000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    EXPECT_TRUE(CreateImageTexture(&texture_, 64, 64, texels.data(), 0));
    return &texture_;
  }
  GfxBackBufferPlace placeBefore_ = kWindow;
  GfxTexture texture_{};
};

// Quads whose edges lie on pixel centres, just either side of them and anywhere between,
// as panels leave them while they glide and as the panel backgrounds of odd widths do.
void DrawUnevenQuads(const GfxTexture*) {
  const float offsets[] = {0.0f, 0.5f, 0.25f, 0.75f, 0.4999f, 0.5001f, 1.0f / 3.0f};
  int32_t i = 0;
  for (float dx : offsets) {
    for (float dy : offsets) {
      const float x = 20.0f + 37.0f * static_cast<float>(i % 12) + dx;
      const float y = 30.0f + 41.0f * static_cast<float>(i / 12) + dy;
      GfxDrawQuad(x, y, x + 30.5f - dy, y + 17.0f + dx, 0x80FF8000u + i * 0x0305u, nullptr, 1, 1);
      ++i;
    }
  }
  GfxDrawQuad(0, 384.0f - 383.0f / 2, 1024, 384.0f + 383.0f / 2, 0x2F00FF00, nullptr, 1, 1);
}

// A texture shrunk, stretched and shifted by fractions, sampled near texel edges.
void DrawScaledTextures(const GfxTexture* pattern) {
  GfxDrawQuad(10, 10, 138, 138, 0xFFFFFFFF, pattern, 1, 1);
  GfxDrawQuad(150.5f, 10.25f, 350.5f, 210.25f, 0xFFFFFFFF, pattern, 1, 1);
  GfxDrawQuad(400, 20, 437, 111, 0xC0FFFFFF, pattern, 1, 1);
  GfxDrawQuadUV(500.3f, 300.7f, 756.3f, 556.7f, 0xFFFFFFFF, pattern, 0.25f, 0.125f, 0.75f, 1);
  GfxDrawQuadUV(20, 400, 276, 720, 0xFFFFFFFF, pattern, 0, 0, 0.5f, 0.998046875f);
}

// Text, its glow and glyphs at every offset of a pixel row, on the screen's whole edge too.
void DrawText(const GfxTexture*) {
  GfxDrawText(100, 100, 0xFFFFFFFF, "TOLVARENK 0123");
  GfxDrawText(0, 0, 0xC0FF4020, "EDGE");
  GfxDrawText(1000, 760, 0x80FFFF00, "CUT");
  for (int32_t cell = 0; cell < 96; ++cell)
    GfxDrawGlyph(cell * 10, 300 + cell % 7, 0xFF80FF80, cell);
  GfxDrawBanner(0x3FFFFFFF);
}

// Lines on and between pixel centres, every way round, though the screen gets none.
void DrawLines(const GfxTexture*) {
  for (int32_t i = 0; i < 40; ++i) {
    const float f = static_cast<float>(i);
    GfxDrawLine(10 + f * 20, 100, 30 + f * 20, 700, 0xFFFFFFFF);
    GfxDrawLine(5, 50 + f * 17.5f, 1019, 60 + f * 17.25f, 0xC000FFFF);
    GfxDrawLine(600 + f * 0.5f, 10 + f * 3, 600 + f * 0.5f, 40 + f * 3, 0xFFFF00FF);
  }
}

// Blending by other factors and combines, and quads turned one way (culled) or both.
void DrawBlends(const GfxTexture* pattern) {
  GfxSetBlend(GfxBlend::One, GfxBlend::One);
  GfxDrawQuad(100, 100, 612, 612, 0xFFFFFFFF, pattern, 1, 1);
  GfxSetCombine(GfxCombine::MaxColourSumAlpha);
  GfxDrawQuad(300, 300, 500, 400, 0x40408020, nullptr, 1, 1);
  GfxSetCombine(GfxCombine::Add);
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
  GfxDrawQuad(700, 100, 650, 200, 0xFFFF0000, nullptr, 1, 1);
  GfxDrawQuad(700, 300, 800, 250, 0xFFFF0000, nullptr, 1, 1);
  GfxDrawQuad(900, 500, 700.5f, 300.5f, 0xFF00FF00, pattern, 1, 1);
}

// Drawing into a region of the screen as if it were the corner, cleared and clipped there.
void DrawInRegion(const GfxTexture* pattern) {
  GfxSetRegion(100, 200, 300, 150);
  GfxClear(0xFF102030);
  GfxDrawQuad(-10.5f, -10.5f, 50.5f, 40.5f, 0xFFFFFFFF, pattern, 1, 1);
  GfxDrawQuad(250.5f, 120.25f, 320, 170, 0xFF00FF00, nullptr, 1, 1);
  GfxDrawLine(0, 0, 299, 149, 0xFFFF0000);
  GfxWholeTarget();
  GfxDrawQuad(95, 195, 105, 205, 0xFFFFFF00, nullptr, 1, 1);
}

struct PrimitiveCase {
  const char* name;
  void (*draw)(const GfxTexture* pattern);
};

class Primitives : public BackBufferPlace, public ::testing::WithParamInterface<PrimitiveCase> {
 protected:
  std::vector<uint32_t> DrawnIn(GfxBackBufferPlace place, const GfxTexture* pattern) {
    GfxPlaceBackBuffer(place);
    EXPECT_EQ(GfxDrawsIntoWindow(), place == kWindow);
    GfxSetRenderTarget(BackBufferSurface);
    GfxClear(kBackground);
    GetParam().draw(pattern);
    return Screen();
  }
};

TEST_P(Primitives, CoverTheSamePixelsInTheWindowAsInOurOwnBackBuffer) {
  const GfxTexture* pattern = Pattern();
  const std::vector<uint32_t> window = DrawnIn(kWindow, pattern);
  const std::vector<uint32_t> own = DrawnIn(kOwn, pattern);
  int32_t drawn = 0;
  for (uint32_t p : own) drawn += p != kBackground;
  EXPECT_GT(drawn, 1000);
  EXPECT_TRUE(SamePicture(window, own));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Primitives,
                         ::testing::Values(PrimitiveCase{"UnevenQuads", DrawUnevenQuads},
                                           PrimitiveCase{"ScaledTextures", DrawScaledTextures},
                                           PrimitiveCase{"Text", DrawText},
                                           PrimitiveCase{"Lines", DrawLines},
                                           PrimitiveCase{"Blends", DrawBlends},
                                           PrimitiveCase{"Region", DrawInRegion}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whichever buffer takes over is black, whatever the other one holds.
TEST_F(BackBufferPlace, EitherPlaceStartsBlack) {
  GfxPlaceBackBuffer(kOwn);
  GfxClear(0xFF00FF00);
  GfxPlaceBackBuffer(kWindow);
  ASSERT_TRUE(GfxDrawsIntoWindow());
  for (uint32_t p : Screen()) ASSERT_EQ(p, kBlack);
  GfxClear(0xFFFF0000);
  GfxPlaceBackBuffer(kOwn);
  for (uint32_t p : Screen()) ASSERT_EQ(p, kBlack);
}

// A window resized or back at the picture's size takes the other place as the next frame
// begins, and the frame drawn there is the same.
TEST_F(BackBufferPlace, FollowsTheWindowsSizeFromFrameToFrame) {
  const GfxTexture* pattern = Pattern();
  auto frame = [&] {
    GfxBeginFrame();
    DrawScaledTextures(pattern);
    return Screen();
  };
  ASSERT_TRUE(GfxDrawsIntoWindow());
  const std::vector<uint32_t> fitting = frame();
  SDL_SetWindowSize(window_, 800, 600);
  const std::vector<uint32_t> resized = frame();
  EXPECT_FALSE(GfxDrawsIntoWindow());
  EXPECT_TRUE(SamePicture(fitting, resized));
  GfxEndFrame();
  SDL_SetWindowSize(window_, kBackBufferWidth, kBackBufferHeight);
  EXPECT_TRUE(SamePicture(frame(), fitting));
  EXPECT_TRUE(GfxDrawsIntoWindow());
  GfxEndFrame();
}

// Real games, each frame's screen drawn in the window and then again in our own back
// buffer from the same history strip: the title screen, a split up to sixteen vessels
// with the glides between, a game over, and the pause banner.
class BothPlacesOverGames : public BackBufferPlace {
 protected:
  void SetUp() override {
    BackBufferPlace::SetUp();
    drawingBefore_ = CurrentGlowDrawing();
    SetDebugSink(DiscardDebugText, nullptr);
    ConstructVesselSlots();
    StartSession(&session_, &input_, VesselSlots(), 42);
    StartHistory(&strip_);
  }
  void TearDown() override {
    SetGlowDrawing(drawingBefore_);
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
    BackBufferPlace::TearDown();
  }
  ::testing::AssertionResult SameFrame(int32_t frame) {
    // Both ways of drawing the glow put quads onto the screen: every other frame each.
    SetGlowDrawing(frame % 2 == 0 ? GlowDrawing::LineByLine : GlowDrawing::FromCentreLines);
    GfxPlaceBackBuffer(kWindow);
    GfxBeginFrame();
    if (!session_.paused) UpdateHistory(&session_, &strip_);
    ComposeScreen(&session_, &strip_);
    const std::vector<uint32_t> window = Screen();
    const bool direct = GfxDrawsIntoWindow();
    GfxEndFrame();
    GfxPlaceBackBuffer(kOwn);
    GfxBeginFrame();
    ComposeScreen(&session_, &strip_);
    const std::vector<uint32_t> own = Screen();
    GfxEndFrame();
    if (!direct) return ::testing::AssertionFailure() << "frame " << frame << " not in the window";
    return SamePicture(window, own)
           << " at frame " << frame << ", " << session_.vesselCount << " vessels";
  }
  void Click() {
    input_.clickButtons = kButtonLeft;
    input_.clickX = static_cast<int32_t>(session_.panelX[session_.vesselCount - 1] + 8);
    input_.clickY = 384;
  }
  GlowDrawing drawingBefore_ = GlowDrawing::LineByLine;
  HistoryStrip strip_{};
  SessionState session_{};
  InputState input_{};
};

TEST_F(BothPlacesOverGames, TitleSplitsGameOverAndPause) {
  ASSERT_TRUE(SameFrame(0));  // the title screen
  bool seen[kMaxVessels + 1] = {};
  int32_t glideFrames = 0;
  int32_t overFrames = 0;
  int32_t pausedFrames = 0;
  for (int32_t frame = 1; frame < 6000 && pausedFrames < 10; ++frame) {
    if (session_.transitionStep == 0 && session_.vesselCount < kMaxVessels && frame > 20) Click();
    if (overFrames == 20) InputKeyDown(&input_, kKeySpace);
    SimulateFrame(&session_, &input_);
    const bool gliding = session_.transitionStep != 0;
    glideFrames += gliding;
    overFrames += session_.gameOverLatch;
    pausedFrames += session_.paused;
    // Between the glides and the game over, one frame in 16 stands for the long game.
    if (!gliding && overFrames == 0 && frame > 30 && frame % 16 != 0) continue;
    seen[session_.vesselCount] = true;
    ASSERT_TRUE(SameFrame(frame));
  }
  for (int32_t count : {1, 2, 8, 16}) EXPECT_TRUE(seen[count]) << count << " vessels never drawn";
  EXPECT_GT(glideFrames, 4 * kTransitionFrames);
  EXPECT_GT(overFrames, 20);
  EXPECT_EQ(pausedFrames, 10);
}

}  // namespace

}  // namespace tolv
