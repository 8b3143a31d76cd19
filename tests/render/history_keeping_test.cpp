// The history strip kept as a ring must show, frame by frame, the picture of the strip
// scrolled by copying, pixel for pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "render/gfx.h"
#include "render/history_strip.h"
#include "tests/render/gfx_fixture.h"
#include "tests/render/vessel_fixture.h"

namespace tolv {

namespace {

constexpr int32_t kBandLeft = 384;
constexpr int32_t kBandWidth = 256;
constexpr int32_t kBandHeight = 768;

// A row of panels that moves on every frame, to fractional places, with pauses between.
class ScriptedRow {
 public:
  explicit ScriptedRow(GameVessel* vessels) {
    std::memset(&session_, 0, sizeof session_);
    session_.vessels = vessels;
  }

  // The session of frame k; the same k gives the same session on every run.
  const SessionState& At(int32_t k) {
    if (k == 0) seed_ = 12345u;
    // Paused for the first frames, while the strip is still black, and for runs later on.
    session_.paused = k < 3 || (k / 60) % 6 == 4;
    if (k % 40 == 0) session_.vesselCount = 1 + static_cast<int32_t>(Next() % kMaxVessels);
    const int32_t count = session_.vesselCount;
    const float width = count == 1 ? 512.0f : (1024.0f - 4.0f * (count + 1)) / count;
    // Gliding panels stand anywhere, a little off their places and narrower or wider.
    session_.panelWidth = width * (0.9f + Fraction() * 0.2f);
    for (int32_t i = 0; i < count; ++i) {
      session_.panelX[i] = i * width + 4.0f * (i + 1) + (Fraction() - 0.5f) * 20.0f;
      session_.panelFade[i] = 5 + static_cast<int32_t>(Next() % 12);
      session_.vessels[i].gameOver = Next() % 5 == 0;
    }
    return session_;
  }

 private:
  uint32_t Next() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_ >> 8;
  }
  float Fraction() { return static_cast<float>(Next() % 65536) / 65536.0f; }

  SessionState session_;
  uint32_t seed_ = 0;
};

uint64_t Fingerprint(const std::vector<uint32_t>& pixels) {
  uint64_t hash = 14695981039346656037ull;
  for (uint32_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
  return hash;
}

class HistoryKeepingTest : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    for (int i = 0; i < kMaxVessels; ++i) ClearTestVessel(&vessels_[i], 0, 0, 0);
  }

  // The band of every frame, as a fingerprint, and the last band whole.
  std::vector<uint64_t> Run(HistoryKeeping keeping, int32_t frames) {
    ScriptedRow row(vessels_.get());
    HistoryStrip strip;
    StartHistory(&strip, keeping);
    std::vector<uint64_t> bands;
    for (int32_t k = 0; k < frames; ++k) {
      const SessionState& session = row.At(k);
      GfxSetRenderTarget(BackBufferSurface);
      GfxBeginFrame();
      if (!session.paused) UpdateHistory(&session, &strip);
      GfxSetRenderTarget(BackBufferSurface);
      DrawHistoryStrip(&strip);
      last_ = Read(BackBufferSurface, kBandLeft, 0, kBandWidth, kBandHeight);
      bands.push_back(Fingerprint(last_));
    }
    return bands;
  }

  std::unique_ptr<GameVessel[]> vessels_ = std::make_unique<GameVessel[]>(kMaxVessels);
  std::vector<uint32_t> last_;
};

TEST_F(HistoryKeepingTest, RingShowsTheScrolledStripEveryFrameThroughItsWraps) {
  // Over 1,024 unpaused frames: the ring wraps, and the oldest rows shown come from its
  // far end.
  const int32_t frames = 1500;
  const std::vector<uint64_t> scrolled = Run(HistoryKeeping::Scrolling, frames);
  const std::vector<uint32_t> lastScrolled = last_;
  const std::vector<uint64_t> ring = Run(HistoryKeeping::Ring, frames);
  for (int32_t k = 0; k < frames; ++k) ASSERT_EQ(ring[k], scrolled[k]) << "frame " << k;
  EXPECT_EQ(last_, lastScrolled);
  // The band is full of marks down to its last row, so the comparison saw them.
  int32_t markedRows = 0;
  for (int32_t y = 0; y < kBandHeight; ++y) {
    bool marked = false;
    for (int32_t x = 0; x < kBandWidth; ++x) marked |= (last_[y * kBandWidth + x] & 0xFFFFFF) != 0;
    markedRows += marked;
  }
  EXPECT_EQ(markedRows, kBandHeight);
}

}  // namespace

}  // namespace tolv
