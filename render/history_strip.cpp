#include "render/history_strip.h"

#include "render/gfx.h"

namespace tolv {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr float kStripLeft = 64.0f;  // screen x 0 lands at strip x 64, at one eighth scale
constexpr int32_t kColumnRows = kTargetTextureSize;
constexpr int32_t kColumnWidth = kHistoryWidth;
constexpr int32_t kRingRows = kHistoryRingRows;
static_assert(kRingRows == 2 * kColumnRows && 2 * kColumnWidth == kTargetTextureSize);
constexpr int32_t kShownRows = 768;
constexpr float kBandLeft = 384.0f;

// Grey, or dark red for a vessel whose game is over, brighter with the panel's fade.
uint32_t MarkColour(const GameVessel& vessel, int32_t fade) {
  uint32_t step = vessel.gameOver ? 0x020101u : 0x020202u;
  return 0xFF000000u | (step * static_cast<uint32_t>(fade));
}

// The columns from and to (one past the last) that a row's marks can colour.
struct Columns {
  float from = kColumnWidth;
  float to = 0.0f;
};

// Widened by a mark from x0 to x1, with a pixel to spare on either side; a mark at no
// number may colour any.
void Widen(float x0, float x1, Columns* columns) {
  const float low = (x0 < x1 ? x0 : x1) - 2.0f;
  const float high = (x0 < x1 ? x1 : x0) + 2.0f;
  columns->from = low < columns->from ? low : columns->from;
  columns->to = high > columns->to ? high : columns->to;
  if (!(low == low && high == high)) *columns = Columns{0.0f, kColumnWidth};
}

// This frame's row at the top of the current target's left column, and the columns its
// marks can colour.
Columns DrawRow(const SessionState* session) {
  Columns columns;
  GfxDrawLine(0, 0, kColumnWidth, 0, kBlack);
  const float width = session->panelWidth;
  for (int32_t u = 0; u < session->vesselCount; ++u) {
    uint32_t colour = MarkColour(session->vessels[u], session->panelFade[u]);
    float a = (width / 4 + session->panelX[u]) / 8;
    float b = (3 * width / 4 + session->panelX[u]) / 8;
    if (u > 0) {
      float previousEnd = (3 * width / 4 + session->panelX[u - 1]) / 8;
      if (previousEnd > a) a = previousEnd;
    }
    GfxDrawLine(a + kStripLeft, 0, b + kStripLeft, 0, colour);
    Widen(a + kStripLeft, b + kStripLeft, &columns);
  }
  return columns;
}

int16_t Column(float x) {
  if (!(x > 0.0f)) return 0;
  if (!(x < kColumnWidth)) return kColumnWidth;
  return static_cast<int16_t>(x);
}

// Drawn at the top left of the other texture, then copied into the ring.
void AddToRing(const SessionState* session, HistoryStrip* strip) {
  strip->newest = (strip->newest + kRingRows - 1) % kRingRows;
  GfxSetRenderTarget(HistorySurfaces[1]);
  const Columns marked = DrawRow(session);
  strip->markedFrom[strip->newest] = Column(marked.from);
  strip->markedTo[strip->newest] = Column(marked.to + 1.0f);
  GfxSetRenderTarget(HistorySurfaces[0]);
  const float x = static_cast<float>(strip->newest / kColumnRows * kColumnWidth);
  const float y = static_cast<float>(strip->newest % kColumnRows);
  GfxDrawQuadUV(x, y, x + kColumnWidth, y + 1, kWhite, HistoryTextures[1], 0, 0, 0.5f,
                1.0f / kTargetTextureSize);
}

// From the newest row on, one piece for each run of ring rows that lie one under the other
// in the same column: three at most. Only the columns some shown row's marks can colour:
// the rest is black, copied over the black the frame began with.
void ShowRing(const HistoryStrip* strip) {
  const float texel = 1.0f / static_cast<float>(kTargetTextureSize);
  int32_t from = kColumnWidth;
  int32_t to = 0;
  for (int32_t shown = 0; shown < kShownRows; ++shown) {
    const int32_t ringRow = (strip->newest + shown) % kRingRows;
    if (strip->markedFrom[ringRow] >= strip->markedTo[ringRow]) continue;
    if (strip->markedFrom[ringRow] < from) from = strip->markedFrom[ringRow];
    if (strip->markedTo[ringRow] > to) to = strip->markedTo[ringRow];
  }
  if (from >= to) return;
  const float left = kBandLeft + static_cast<float>(from);
  const float right = kBandLeft + static_cast<float>(to);
  for (int32_t shown = 0; shown < kShownRows;) {
    const int32_t ringRow = (strip->newest + shown) % kRingRows;
    const int32_t row = ringRow % kColumnRows;
    const float u = ringRow / kColumnRows * 0.5f;
    int32_t rows = kColumnRows - row;
    if (rows > kShownRows - shown) rows = kShownRows - shown;
    GfxDrawQuadUV(left, static_cast<float>(shown), right, static_cast<float>(shown + rows),
                  kWhite, HistoryTextures[0], u + from * texel, row * texel, u + to * texel,
                  (row + rows) * texel);
    shown += rows;
  }
}

}  // namespace

void StartHistory(HistoryStrip* strip) {
  strip->newest = 0;
  for (int32_t row = 0; row < kRingRows; ++row) strip->markedFrom[row] = strip->markedTo[row] = 0;
  for (int32_t i = 1; i >= 0; --i) {
    GfxSetRenderTarget(HistorySurfaces[i]);
    GfxClear(kBlack);
  }
}

void MarkWholeRow(HistoryStrip* strip, int32_t k) {
  const int32_t ringRow = (strip->newest + k) % kRingRows;
  strip->markedFrom[ringRow] = 0;
  strip->markedTo[ringRow] = kColumnWidth;
}

void UpdateHistory(const SessionState* session, HistoryStrip* strip) {
  AddToRing(session, strip);
}

void DrawHistoryStrip(const HistoryStrip* strip) {
  // Every texel of the strip is opaque (cleared and marked in opaque colours), and an opaque
  // source blended by its alpha is the source itself: copied unblended.
  GfxSetBlend(GfxBlend::One, GfxBlend::Zero);
  ShowRing(strip);
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
}

}  // namespace tolv
