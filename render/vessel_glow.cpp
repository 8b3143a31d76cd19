#include "render/vessel_glow.h"

#include <cmath>

#include "render/gfx.h"
#include "render/gfx_batch.h"
#include "render/gfx_textures.h"
#include "render/glow_regions.h"
#include "render/vessel_outline.h"

namespace tolv {

namespace {

constexpr int32_t kMapSize = 512;
// How far from a segment its lines can touch a pixel: two pixels of glow, half a pixel of
// line width, and half a pixel more for the rounding of the point.
constexpr float kSegmentReach = kGlowReach + 1.0f;
// Lines cut at the canvas's top or left edge are not drawn as the same lines uncut and
// shifted, anywhere along them. A segment whose glow copies reach past those edges is
// drawn line by line, over the glow worked out from the map; so is every segment after it
// whose glow can meet its glow, that the order of the two holds.
constexpr float kCutBelow = kGlowReach;

// A segment at panel scale, grown by the reach of its glow.
struct Box {
  float left;
  float top;
  float right;
  float bottom;
};

struct GlowState {
  // Line by line unless asked: on the software rasterizer the glow from centre lines costs
  // more than it saves (see PERFORMANCE.md).
  GlowDrawing drawing = GlowDrawing::LineByLine;
  // The map and the two drawn with it: each line's rock slot in other orders, summed.
  GfxTexture map[3];
  GfxSurface mapSurface;
  // A row per vessel: each rock's colour and the alpha of its line. Two that take turns
  // frame by frame, so that the one replaced was last read a frame before the one shown.
  GfxTexture rockLook[2];
  int32_t lookNow;
  uint32_t look[kMaxVessels * kMaxRocks];
  // The segments drawn line by line, per vessel, by their first point's place in the pool.
  bool byLines[kMaxVessels][kPoolSize];
  Box lineBox[kPoolSize];  // theirs, of the vessel being marked
};

GlowState glow;

// What a centre line leaves in the map, combined by the larger value in colour and the
// sum in alpha: its rock as red and as 255 - rock in green (the highest and the lowest rock
// there), its vertex in blue, and in alpha one line more, 17 for a rock of an odd slot.
uint32_t MapEntry(const OutlineSegment& segment) {
  const uint32_t rock = static_cast<uint32_t>(segment.rock);
  const uint32_t lines = (rock & 1) != 0 ? 17u : 1u;
  return lines << 24 | rock << 16 | (255u - rock) << 8 | static_cast<uint32_t>(segment.vertex);
}

// Whether any of the segment's nine lines can touch a pixel of the size x size panel; a
// segment that touches none is not drawn at all.
bool Reaches(const OutlineSegment& s, float side) {
  const float left = s.a.x < s.b.x ? s.a.x : s.b.x;
  const float right = s.a.x < s.b.x ? s.b.x : s.a.x;
  const float top = s.a.y < s.b.y ? s.a.y : s.b.y;
  const float bottom = s.a.y < s.b.y ? s.b.y : s.a.y;
  return right + kSegmentReach >= 0.0f && bottom + kSegmentReach >= 0.0f &&
         left - kSegmentReach < side && top - kSegmentReach < side;
}

bool CutAtTopOrLeft(const OutlineSegment& s) {
  return s.a.x < kCutBelow || s.b.x < kCutBelow || s.a.y < kCutBelow || s.b.y < kCutBelow;
}

// The lowest and highest x and y of the segments that reach the panel: those beyond it are
// never drawn, so they need no exact place in the map. A point that is not a number in the
// whole outline sends the vessel to be drawn line by line.
DrawnExtent MeasureDrawn(const GameVessel* vessel, int32_t size, OutlineExtent whole) {
  if (!(whole.low > -INFINITY && whole.high < INFINITY)) return DrawnExtent{NAN, NAN, NAN, NAN};
  const float side = static_cast<float>(size);
  DrawnExtent extent{0.0f, 0.0f, 0.0f, 0.0f};
  bool first = true;
  ForEachOutlineSegment(vessel, size, [&](const OutlineSegment& s) {
    if (!Reaches(s, side)) return;
    for (const Vec2& point : {s.a, s.b}) {
      if (first || point.x < extent.lowX) extent.lowX = point.x;
      if (first || point.y < extent.lowY) extent.lowY = point.y;
      if (first || point.x > extent.highX) extent.highX = point.x;
      if (first || point.y > extent.highY) extent.highY = point.y;
      first = false;
    }
  });
  return extent;
}

bool Meet(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Box Grown(const OutlineSegment& s) {
  return Box{(s.a.x < s.b.x ? s.a.x : s.b.x) - kSegmentReach,
             (s.a.y < s.b.y ? s.a.y : s.b.y) - kSegmentReach,
             (s.a.x < s.b.x ? s.b.x : s.a.x) + kSegmentReach,
             (s.a.y < s.b.y ? s.b.y : s.a.y) + kSegmentReach};
}

int32_t PoolPlace(const GameVessel* vessel, const OutlineSegment& s) {
  return vessel->rock[s.rock].vertexWStart + s.vertex;
}

// The cut segments, then, in drawing order, every segment whose glow can meet the glow of
// one already marked.
void MarkSegmentsByLines(const GameVessel* vessel, int32_t size, bool* byLines) {
  const float side = static_cast<float>(size);
  int32_t marked = 0;
  for (int32_t k = 0; k < kPoolSize; ++k) byLines[k] = false;
  ForEachOutlineSegment(vessel, size, [&](const OutlineSegment& s) {
    if (!Reaches(s, side)) return;
    const Box box = Grown(s);
    bool lines = CutAtTopOrLeft(s);
    for (int32_t m = 0; m < marked && !lines; ++m) lines = Meet(glow.lineBox[m], box);
    if (!lines) return;
    byLines[PoolPlace(vessel, s)] = true;
    glow.lineBox[marked++] = box;
  });
}

// Two pixels right of and below the cell's corner, so that lines just above or left of
// the panel are kept too; the shift is added as the glow copies add theirs.
void DrawCentreLines(const GameVessel* vessel, int32_t size, const bool* byLines) {
  constexpr float kShift = kGlowReach;
  const float side = static_cast<float>(size);
  ForEachOutlineSegment(vessel, size, [vessel, side, byLines](const OutlineSegment& s) {
    if (byLines[PoolPlace(vessel, s)] || !Reaches(s, side)) return;
    BatchAppendLine(BatchShading::MapLine, s.a.x + kShift, s.a.y + kShift, s.b.x + kShift,
                    s.b.y + kShift, MapEntry(s));
  });
}

void DrawPassIntoMap(const GameVessel* vessels, int32_t count, const GlowPlan& plan, int32_t pass,
                     int32_t size) {
  GfxSetRenderTarget(&glow.mapSurface);
  GfxClear(0x00000000);
  GfxSetBlend(GfxBlend::One, GfxBlend::One);
  GfxSetCombine(GfxCombine::MaxColourSumAlpha);
  for (int32_t i = 0; i < count; ++i) {
    const GlowRegion& region = plan.region[i];
    if (region.pass != pass) continue;
    // Lines beyond the glow's reach of the panel stay out of the neighbouring cells.
    GfxSetRegion(region.x, region.y, size + 2 * kGlowReach, size + 2 * kGlowReach);
    DrawCentreLines(&vessels[i], size, glow.byLines[i]);
  }
  GfxSetCombine(GfxCombine::Add);
}

void FillRockLook(const GameVessel* vessels, int32_t count, const GlowPlan& plan) {
  for (int32_t i = 0; i < count; ++i) {
    if (plan.region[i].pass == kLineByLine) continue;
    const GameVessel& vessel = vessels[i];
    uint32_t* row = glow.look + i * kMaxRocks;
    for (int32_t r = 0; r < kMaxRocks; ++r) row[r] = RockColour(vessel.rock[r], vessel.tag[r].kind);
  }
  glow.lookNow = 1 - glow.lookNow;
  UpdateImageTexture(&glow.rockLook[glow.lookNow], glow.look);
  BatchSetGlowTextures(glow.rockLook[glow.lookNow].name, glow.map[1].name, glow.map[2].name);
}

// Each panel's canvas as the rocks in the map leave it, worked out from the map where the
// panel lies in it; then the rocks drawn line by line over that, as the canvas would have
// drawn them: where the glow of one of those meets another segment's, that one comes before.
void DrawPassIntoCanvas(const GameVessel* vessels, int32_t count, const GlowPlan& plan,
                        int32_t pass, int32_t size) {
  GfxSetRenderTarget(VesselCanvasSurface);
  GfxSetBlend(GfxBlend::One, GfxBlend::Zero);
  const float side = static_cast<float>(size);
  for (int32_t i = 0; i < count; ++i) {
    const GlowRegion& region = plan.region[i];
    if (region.pass != pass) continue;
    const float x = static_cast<float>(region.x + kGlowReach);
    const float y = static_cast<float>(region.y + kGlowReach);
    BatchAppendQuad(BatchShading::Glow, glow.map[0].name, x, y, x + side, y + side,
                    static_cast<uint32_t>(i), 0.0f, 0.0f, 0.0f, 0.0f);
  }
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
  for (int32_t i = 0; i < count; ++i) {
    const GlowRegion& region = plan.region[i];
    if (region.pass != pass) continue;
    GfxSetRegion(region.x + kGlowReach, region.y + kGlowReach, size, size);
    const GameVessel* vessel = &vessels[i];
    const bool* byLines = glow.byLines[i];
    ForEachOutlineSegment(vessel, size, [vessel, side, byLines](const OutlineSegment& s) {
      if (byLines[PoolPlace(vessel, s)] && Reaches(s, side)) DrawSegmentLineByLine(s);
    });
  }
}

// Added onto the screen as the canvas always is: black adds nothing.
void AddPassToScreen(int32_t count, const GlowPlan& plan, int32_t pass, const int32_t* left,
                     int32_t top, int32_t size) {
  GfxSetRenderTarget(BackBufferSurface);
  GfxSetBlend(GfxBlend::One, GfxBlend::One);
  const float texel = 1.0f / static_cast<float>(kTargetTextureSize);
  for (int32_t i = 0; i < count; ++i) {
    const GlowRegion& region = plan.region[i];
    if (region.pass != pass) continue;
    const int32_t x = region.x + kGlowReach;
    const int32_t y = region.y + kGlowReach;
    GfxDrawQuadUV(static_cast<float>(left[i]), static_cast<float>(top),
                  static_cast<float>(left[i] + size), static_cast<float>(top + size), 0xFFFFFFFF,
                  VesselCanvas, x * texel, y * texel, (x + size) * texel, (y + size) * texel);
  }
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
}

}  // namespace

void SetGlowDrawing(GlowDrawing drawing) {
  glow.drawing = drawing;
}

GlowDrawing CurrentGlowDrawing() {
  return glow.drawing;
}

bool GlowInit() {
  if (!CreateTargetTextures(glow.map, 3, &glow.mapSurface, kMapSize, kMapSize)) return false;
  for (GfxTexture& look : glow.rockLook) {
    if (!CreateImageTexture(&look, kMaxRocks, kMaxVessels, nullptr, 0)) return false;
  }
  return true;
}

void GlowShutdown() {
  for (GfxTexture& look : glow.rockLook) DestroyTexture(&look);
  DestroySurface(&glow.mapSurface);
  for (GfxTexture& map : glow.map) DestroyTexture(&map);
}

void DrawGlowingRow(const GameVessel* vessels, int32_t count, const int32_t* left, int32_t top,
                    int32_t size, const OutlineExtent* extents) {
  DrawnExtent drawn[kMaxVessels] = {};
  for (int32_t i = 0; i < count; ++i) drawn[i] = MeasureDrawn(&vessels[i], size, extents[i]);
  const GlowPlan plan = PlanGlowRegions(drawn, count, size);
  for (int32_t i = 0; i < count; ++i) {
    if (plan.region[i].pass != kLineByLine)
      MarkSegmentsByLines(&vessels[i], size, glow.byLines[i]);
  }
  if (plan.passes > 0) FillRockLook(vessels, count, plan);
  for (int32_t pass = 0; pass < plan.passes; ++pass) {
    DrawPassIntoMap(vessels, count, plan, pass, size);
    DrawPassIntoCanvas(vessels, count, plan, pass, size);
    AddPassToScreen(count, plan, pass, left, top, size);
  }
  // Scores lie above the panels, apart from every panel (see DrawVesselRow).
  for (int32_t i = 0; i < count; ++i) {
    if (plan.region[i].pass != kLineByLine) DrawVesselScore(&vessels[i], left[i], top, size);
  }
  for (int32_t i = 0; i < count; ++i) {
    if (plan.region[i].pass == kLineByLine) DrawVessel(&vessels[i], left[i], top, size);
  }
  GfxSetRenderTarget(BackBufferSurface);
}

}  // namespace tolv
