// Whole games drawn twice, by the rasterizer's fast runs of pixels and by the plain reference
// (raster_pair.h): every picture must come out the same to the word, frame after frame.
#include "tests/render/raster_pair.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/draw_frame.h"
#include "render/gfx.h"
#include "session/kept_session.h"
#include "session/script_file.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

struct Game {
  std::string name;
  std::string script;  // a runner script
  int32_t seed;        // -1: the script's own
  int32_t frames;
};

std::string Named(std::string text) {
  for (char& c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

// The recorded golden games, as their list gives them (the title, splits, a pause, a game
// over), the README's row splitting to sixteen panels, and the benchmarks' full row at play.
std::vector<Game> Games() {
  std::vector<Game> games;
  std::ifstream list(TOLV_GOLDEN_DIR "/traces.txt");
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Game game;
    fields >> game.name >> game.seed >> game.frames;
    game.script = TOLV_GOLDEN_DIR "/" + game.name + ".script";
    games.push_back(game);
  }
  games.push_back(
      Game{"split_to_full_row", TOLV_SOURCE_DIR "/docs/split_to_full_row.script", -1, 480});
  games.push_back(Game{"full_row", TOLV_SOURCE_DIR "/bench/full_row.script", 5, 600});
  return games;
}

class Pictures : public GfxFixture, public ::testing::WithParamInterface<Game> {
 protected:
  void SetUp() override {
    UseBuiltFont();
    GfxFixture::SetUp();
    pair::StartShadows();
    SetDebugSink(DiscardDebugText, nullptr);
    ConstructVesselSlots();
  }
  void TearDown() override {
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
    GfxFixture::TearDown();
  }
};

// Each picture the frame drew into, as the two ways drew it: where they part, which word and
// how many.
::testing::AssertionResult SameAsTheReference(int32_t frame) {
  const GfxSurface* surfaces[] = {BackBufferSurface, VesselCanvasSurface, HistorySurfaces[0],
                                  HistorySurfaces[1]};
  const char* names[] = {"back buffer", "canvas", "history 0", "history 1"};
  for (int32_t i = 0; i < 4; ++i) {
    const RasterImage& image = surfaces[i]->image;
    const int64_t differing = pair::DifferingWords(image);
    if (differing == 0) continue;
    const int64_t first = pair::FirstDifference(image);
    return ::testing::AssertionFailure()
           << "frame " << frame << ": " << differing << " words of the " << names[i]
           << " differ, the first at (" << first % image.rowPixels << ", "
           << first / image.rowPixels << ")";
  }
  return ::testing::AssertionSuccess();
}

TEST_P(Pictures, EveryFrameAsTheReferenceDrawsIt) {
  const Game& game = GetParam();
  ScriptFile file;
  char error[256];
  ASSERT_TRUE(LoadScriptFile(game.script.c_str(), &file, error, sizeof error)) << error;
  const int32_t seed = game.seed >= 0 ? game.seed : file.script.seed;
  KeptSession kept;
  HistoryStrip history;
  PrepareKeptSession(&kept, "raster-pair-test", seed, &file.script);
  StartKeptSession(&kept, VesselSlots());
  StartHistory(&history);
  int32_t drawn = 0;
  while (kept.framesRun < game.frames && StepSession(&kept)) {
    DrawFrame(&kept.state, &history);
    ASSERT_TRUE(SameAsTheReference(drawn));
    ++drawn;
  }
  EXPECT_EQ(drawn, game.frames);
}

// The comparison itself sees a word the two ways do not share.
TEST_F(Pictures, AWordWrittenPastTheRasterizerIsSeen) {
  GfxSetRenderTarget(BackBufferSurface);
  GfxClear(0xFF000000);
  EXPECT_EQ(pair::DifferingWords(BackBufferSurface->image), 0);
  BackBufferSurface->image.pixels[5 * kBackBufferWidth + 7] = 0xFF123456;
  EXPECT_EQ(pair::DifferingWords(BackBufferSurface->image), 1);
  EXPECT_EQ(pair::FirstDifference(BackBufferSurface->image), 5 * kBackBufferWidth + 7);
}

INSTANTIATE_TEST_SUITE_P(Games, Pictures, ::testing::ValuesIn(Games()),
                         [](const auto& info) { return Named(info.param.name); });

}  // namespace

}  // namespace tolv
