#include "render/screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "render/draw_frame.h"
#include "render/gfx.h"
#include "tests/render/gfx_fixture.h"
#include "tests/render/vessel_fixture.h"

namespace tolv {

namespace {

constexpr uint32_t kBlack = 0xFF000000;

class Screen : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    for (int i = 0; i < kMaxVessels; ++i) ClearTestVessel(&vessels_[i], 0, 0, 0);
    std::memset(&session_, 0, sizeof session_);
    session_.vessels = vessels_.get();
    session_.vesselCount = 1;
    session_.panelWidth = session_.prevPanelWidth = 512;
    session_.panelX[0] = session_.prevPanelX[0] = 256;
    session_.panelFade[0] = 16;
    StartHistory(&strip_);
  }
  // One frame's drawing as the frame loop does it.
  void DrawFrame() { tolv::DrawFrame(&session_, &strip_); }
  // The ring row that holds strip row k: ring row s is row s % 512 of the left column of
  // history texture 0 for s below 512, of its right column above.
  int RingRow(int k) const { return (strip_.newest + k) % 1024; }
  // The strip as one column of 1,024 rows, newest first, each 256 texels wide.
  std::vector<uint32_t> Strip() {
    std::vector<uint32_t> ring = Read(HistorySurfaces[0], 0, 0, 512, 512);
    std::vector<uint32_t> strip(256 * 1024);
    for (int row = 0; row < 1024; ++row)
      for (int x = 0; x < 256; ++x)
        strip[row * 256 + x] = ring[(RingRow(row) % 512) * 512 + RingRow(row) / 512 * 256 + x];
    return strip;
  }
  // Paints strip row k in one colour, across the whole row.
  void PaintStripRow(int k, uint32_t colour) {
    MarkWholeRow(&strip_, k);
    GfxSetRenderTarget(HistorySurfaces[0]);
    const float x = static_cast<float>(RingRow(k) / 512 * 256);
    const float y = static_cast<float>(RingRow(k) % 512);
    GfxDrawQuad(x, y, x + 256, y + 1, colour, nullptr, 1, 1);
  }
  SessionState session_;
  HistoryStrip strip_;
  std::unique_ptr<GameVessel[]> vessels_ = std::make_unique<GameVessel[]>(kMaxVessels);
};

// The strip x range of the mark a panel leaves: its middle half at one eighth scale.
struct Mark {
  int first;
  int last;
};

TEST_F(Screen, HistoryMovesDownOneRowPerFrameAndKeepsItsMarks) {
  // Each frame the single panel stands somewhere else, so every row tells its frame.
  const int frames = 600;  // past the end of the left column
  session_.panelWidth = 64;
  std::vector<Mark> marks;
  for (int k = 0; k < frames; ++k) {
    session_.panelX[0] = static_cast<float>(8 * (k % 100));
    // a = (16 + 8k') / 8 + 64 and b = (48 + 8k') / 8 + 64; the end pixel is left out
    marks.push_back(Mark{66 + k % 100, 69 + k % 100});
    GfxSetRenderTarget(BackBufferSurface);
    GfxBeginFrame();
    UpdateHistory(&session_, &strip_);
  }
  std::vector<uint32_t> strip = Strip();
  for (int row = 0; row < frames; ++row) {
    const Mark& mark = marks[frames - 1 - row];
    for (int x = 0; x < 256; ++x) {
      uint32_t expected = x >= mark.first && x <= mark.last ? 0xFF202020 : kBlack;
      ASSERT_EQ(strip[row * 256 + x], expected) << "strip row " << row << ", x " << x;
    }
  }
  for (int row = frames; row < 1024; ++row) ASSERT_EQ(strip[row * 256 + 100], kBlack);
}

TEST_F(Screen, MarksFadeInAndGameOverShowsDarkRed) {
  session_.vesselCount = 2;
  session_.panelWidth = 200;
  session_.panelX[0] = 100;
  session_.panelX[1] = 150;  // overlapping while gliding
  session_.panelFade[0] = 16;
  session_.panelFade[1] = 5;
  vessels_[1].gameOver = 1;
  UpdateHistory(&session_, &strip_);
  // The fades are the session's: the drawing only reads them.
  EXPECT_EQ(session_.panelFade[0], 16);
  EXPECT_EQ(session_.panelFade[1], 5);
  std::vector<uint32_t> row = Strip();
  // Panel 0 marks strip x 82.75 to 95.25; panel 1 starts where that ends, not at 89.
  EXPECT_EQ(row[90], 0xFF202020u);
  EXPECT_EQ(row[94], 0xFF202020u);
  EXPECT_EQ(row[98], 0xFF000000u | 0x020101u * 5);
  EXPECT_EQ(row[120], kBlack);
}

TEST_F(Screen, PausedFramesLeaveTheStripStanding) {
  DrawFrame();
  std::vector<uint32_t> before = Strip();
  int32_t index = strip_.newest;
  session_.paused = true;
  for (int i = 0; i < 3; ++i) DrawFrame();
  EXPECT_EQ(strip_.newest, index);
  EXPECT_EQ(Strip(), before);
}

TEST_F(Screen, DrawingLeavesTheSessionAsItWas) {
  session_.vesselCount = 2;
  session_.panelFade[1] = 5;
  session_.transitionStep = 3;
  for (bool paused : {false, true}) {
    session_.paused = paused;
    SessionState before;
    std::memcpy(&before, &session_, sizeof before);
    DrawFrame();
    EXPECT_EQ(std::memcmp(&before, &session_, sizeof before), 0) << (paused ? "paused" : "playing");
  }
}

TEST_F(Screen, StripStartsBlackInBothTextures) {
  for (GfxSurface* surface : HistorySurfaces) {
    GfxSetRenderTarget(surface);
    GfxClear(0xFFFF0000);
  }
  strip_.newest = 1;
  StartHistory(&strip_);
  EXPECT_EQ(strip_.newest, 0);
  for (GfxSurface* surface : HistorySurfaces) {
    EXPECT_EQ(Pixel(surface, 0, 0), kBlack);
    EXPECT_EQ(Pixel(surface, 511, 511), kBlack);
  }
}

TEST_F(Screen, StripIsShownInTheMiddleBandNewestAtTheTop) {
  // The newest row far down the ring: the 768 rows shown wrap past its end, in three
  // pieces (strip rows 0 to 123, 124 to 635, 636 to 767).
  strip_.newest = 900;
  struct Painted {
    int row;
    uint32_t colour;
  };
  const Painted painted[] = {{0, 0xFFFF0000},   {123, 0xFF00FF00}, {124, 0xFF0000FF},
                             {511, 0xFFFFFF00}, {635, 0xFF00FFFF}, {636, 0xFFFF00FF},
                             {700, 0xFF808080}, {767, 0xFFFFFFFF}, {768, 0xFF804000}};
  for (const Painted& p : painted) PaintStripRow(p.row, p.colour);
  session_.vesselCount = 0;
  GfxSetRenderTarget(BackBufferSurface);
  ComposeScreen(&session_, &strip_);
  for (const Painted& p : painted) {
    if (p.row >= 768) continue;  // the oldest rows are kept but not shown
    EXPECT_EQ(Pixel(BackBufferSurface, 384, p.row), p.colour) << "row " << p.row;
    EXPECT_EQ(Pixel(BackBufferSurface, 639, p.row), p.colour) << "row " << p.row;
    EXPECT_EQ(Pixel(BackBufferSurface, 383, p.row), kBlack) << "row " << p.row;
    EXPECT_EQ(Pixel(BackBufferSurface, 640, p.row), kBlack) << "row " << p.row;
  }
  EXPECT_EQ(Pixel(BackBufferSurface, 500, 1), kBlack);
  EXPECT_EQ(Pixel(BackBufferSurface, 500, 701), kBlack);
}

TEST_F(Screen, TitleShowsOnlyBeforeTheStart) {
  // The vessel's canvas is added over the background: its alpha saturates the target's.
  const uint32_t background = BlendOver(kBlack, 0x2F00FF00) | kBlack;
  for (int32_t frame : {-1, 0}) {
    vessels_[0].frame = frame;
    DrawFrame();
    uint32_t title = Pixel(BackBufferSurface, 440 + 8, 352 + 8);
    uint32_t credit = Pixel(BackBufferSurface, 384 + 16 * 15 + 8, 400 + 8);
    EXPECT_TRUE(ColourNear(title, frame < 0 ? 0xFFFFFFFF : background)) << frame;
    EXPECT_TRUE(ColourNear(credit, frame < 0 ? 0xFFFFFFFF : background)) << frame;
  }
  EXPECT_EQ(std::strlen(kCreditLine), 16u);
}

struct ScoreLineCase {
  const char* name;
  int32_t scoreSum;
  bool gameOver;
  int32_t firstDigitCell;  // the score's digits start in this cell of "SCORE %3d"
  uint32_t rgb;
};

class ScoreLine : public Screen, public ::testing::WithParamInterface<ScoreLineCase> {};

TEST_P(ScoreLine, SummedScoreInThreeCellsRedAfterAGameOver) {
  const ScoreLineCase& c = GetParam();
  session_.scoreSum = c.scoreSum;
  session_.gameOverLatch = c.gameOver;
  DrawFrame();
  for (int32_t cell = 0; cell < 9; ++cell) {
    bool lit = cell < 5 || cell >= c.firstDigitCell;
    uint32_t centre = Pixel(BackBufferSurface, 440 + 16 * cell + 8, 688) & 0xFFFFFF;
    EXPECT_EQ(centre, lit ? c.rgb : 0u) << "cell " << cell;
  }
}

INSTANTIATE_TEST_SUITE_P(Sums, ScoreLine,
                         ::testing::Values(ScoreLineCase{"Zero", 0, false, 8, 0xFFFFFF},
                                           ScoreLineCase{"Tens", 42, false, 7, 0xFFFFFF},
                                           ScoreLineCase{"GameOver", 123, true, 6, 0xFF0000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, OverlappingPanelsDoNotDoubleTheirBackground) {
  session_.vesselCount = 2;
  session_.panelWidth = 300;
  session_.panelX[0] = 100;
  session_.panelX[1] = 300;
  DrawFrame();
  const uint32_t once = BlendOver(kBlack, 0x2F00FF00) | kBlack;  // alpha: the canvas added
  EXPECT_TRUE(ColourNear(Pixel(BackBufferSurface, 150, 300), once));
  EXPECT_TRUE(ColourNear(Pixel(BackBufferSurface, 350, 300), once));
  EXPECT_TRUE(ColourNear(Pixel(BackBufferSurface, 599, 300), once));
  EXPECT_EQ(Pixel(BackBufferSurface, 600, 300), kBlack);
  EXPECT_EQ(Pixel(BackBufferSurface, 150, 384 - 151), kBlack);
}

TEST_F(Screen, PauseBannerOnlyWhilePaused) {
  ASSERT_NE(BannerFont, nullptr);
  auto litBeyondTheStrip = [&] {
    int lit = 0;
    for (uint32_t p : Read(BackBufferSurface, 0, 0, 256, 768)) lit += (p & 0xFFFFFF) != 0;
    return lit;
  };
  DrawFrame();
  EXPECT_EQ(litBeyondTheStrip(), 0);
  session_.paused = true;
  DrawFrame();
  EXPECT_GT(litBeyondTheStrip(), 1000);
}

}  // namespace

}  // namespace tolv
