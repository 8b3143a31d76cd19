// One whole drawn frame of a full row: 16 vessels at mid-game load drawn by the game's own
// rasterizer into its back buffer in memory, and the picture handed over as to a window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/session_fixture.h"
#include "platform/tga_image.h"
#include "render/draw_frame.h"
#include "render/gfx.h"
#include "render/vessel_renderer.h"
#include "session/panel_layout.h"

namespace tolv {

namespace {

constexpr double kFrameBudgetSeconds = 0.016;

// What a presenter does at the least: it reads the picture it is handed.
void TakePicture(const uint32_t* pixels, int32_t, int32_t, void* context) {
  *static_cast<uint32_t*>(context) += pixels[0];
}

// The drawing started in memory with the game's font, as the programs start it.
class Drawing {
 public:
  Drawing() {
    std::vector<uint32_t> font;
    TgaHeader header{};
#ifdef TOLV_BENCH_FONT_FILE
    if (std::FILE* file = std::fopen(TOLV_BENCH_FONT_FILE, "rb")) {
      std::vector<uint8_t> bytes(1 << 20);
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
      std::fclose(file);
      if (CheckUncompressedTga(bytes.data(), bytes.size(), &header) == TgaFault::None) {
        font.resize(static_cast<size_t>(header.width) * header.height);
        if (!DecodeTga(bytes.data(), bytes.size(), header, font.data())) font.clear();
      }
    }
#endif
    const GfxImage image{font.data(), header.width, header.height, 0};
    ready_ = GfxInit(GfxDef{GfxPresenter{TakePicture, &taken_}, font.empty() ? nullptr : &image,
                            nullptr});
  }
  ~Drawing() { GfxShutdown(); }

  bool Ready(benchmark::State& state) const {
    if (!ready_) state.SkipWithError(GfxFailure());
    return ready_;
  }

 private:
  bool ready_ = false;
  uint32_t taken_ = 0;
};

void BM_DrawFrame(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  Drawing drawing;
  if (!drawing.Ready(state)) return;
  HistoryStrip strip;
  StartHistory(&strip);  // as at the program's start: the first strip begins black
  double seconds = 0.0;
  for (auto _ : state) {
    const double frame = SecondsOf([&] { DrawFrame(&row.session, &strip); });
    state.SetIterationTime(frame);
    seconds += frame;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["vessels"] = row.session.vesselCount;
  state.counters["budget_pct"] = seconds / frames / kFrameBudgetSeconds * 100.0;
}
BENCHMARK(BM_DrawFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame's two parts apart, to see where its time goes: the frame with nothing drawn
// (clear, present), and the 16 vessels alone, each through its canvas onto its panel.
void BM_DrawEmptyFrame(benchmark::State& state) {
  Drawing drawing;
  if (!drawing.Ready(state)) return;
  auto emptyFrame = [] {
    GfxBeginFrame();
    GfxEndFrame();
  };
  for (auto _ : state) state.SetIterationTime(SecondsOf(emptyFrame));
}
BENCHMARK(BM_DrawEmptyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every outline segment is drawn as nine lines: eight glow copies and the line itself.
int32_t OutlineLines(const SessionState& session) {
  constexpr int32_t kLinesPerSegment = 9;
  int32_t segments = 0;
  for (int32_t i = 0; i < session.vesselCount; i++) {
    const GameVessel& vessel = session.vessels[i];
    for (int32_t r = 1; r < kMaxRocks; r++) {  // the wall is never drawn
      if (vessel.rock[r].state != kStateFree) segments += vessel.rock[r].nRockVertex;
    }
  }
  return segments * kLinesPerSegment;
}

void BM_DrawVessels(benchmark::State& state) {
  SessionFixture row;
  row.SetUpMidGameRow(kMaxVessels);
  Drawing drawing;
  if (!drawing.Ready(state)) return;
  const SessionState& session = row.session;
  auto drawVessels = [&] {
    for (int32_t i = 0; i < session.vesselCount; i++) {
      DrawVessel(&session.vessels[i], static_cast<int32_t>(session.panelX[i]),
                 PanelTopAt(session.panelWidth), static_cast<int32_t>(session.panelWidth));
    }
  };
  GfxSetRenderTarget(BackBufferSurface);
  for (auto _ : state) state.SetIterationTime(SecondsOf(drawVessels));
  state.counters["lines"] = OutlineLines(session);
}
BENCHMARK(BM_DrawVessels)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tolv
