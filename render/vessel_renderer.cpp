#include "render/vessel_renderer.h"

#include <cmath>
#include <cstdio>

#include "render/gfx.h"
#include "render/vessel_outline.h"

namespace tolv {

namespace {

constexpr uint32_t kScoreColour = 0xFFFFFFFF;
constexpr uint32_t kGameOverScoreColour = 0xFFFF0000;

void DrawScore(const GameVessel* vessel, int32_t x, int32_t y, int32_t size) {
  char text[16];
  std::snprintf(text, sizeof text, "%6d", vessel->score);
  uint32_t colour = vessel->gameOver ? kGameOverScoreColour : kScoreColour;
  GfxDrawText(x + size - 96, y - 20, colour, text);
}

}  // namespace

void DrawVesselOutlines(const GameVessel* vessel, int32_t size) {
  ForEachOutlineSegment(vessel, size, DrawSegmentLineByLine);
}

OutlineExtent MeasureVesselOutlines(const GameVessel* vessel, int32_t size) {
  OutlineExtent extent{0.0f, 0.0f};
  bool first = true;
  bool broken = false;
  ForEachOutlineSegment(vessel, size, [&](const OutlineSegment& segment) {
    const Vec2 a = segment.a;
    // Every segment ends where the next one of its outline starts, so its first ends
    // cover them all.
    const float low = a.x < a.y ? a.x : a.y;
    const float high = a.x > a.y ? a.x : a.y;
    if (first || low < extent.low) extent.low = low;
    if (first || high > extent.high) extent.high = high;
    first = false;
    // A point that is not a number lies nowhere: no place is safe for it.
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) broken = true;
  });
  if (broken) extent = OutlineExtent{-INFINITY, INFINITY};
  return extent;
}

void DrawVesselScore(const GameVessel* vessel, int32_t x, int32_t y, int32_t size) {
  if (vessel->frame >= 0) DrawScore(vessel, x, y, size);
}

void DrawVessel(const GameVessel* vessel, int32_t x, int32_t y, int32_t size) {
  GfxSetRenderTarget(VesselCanvasSurface);
  GfxClear(0xFF000000);
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
  DrawVesselOutlines(vessel, size);
  // Added onto the screen: black adds nothing, so overlapping panels and the background
  // shine through.
  GfxSetBlend(GfxBlend::One, GfxBlend::One);
  GfxSetRenderTarget(BackBufferSurface);
  const float shown = static_cast<float>(size) / static_cast<float>(kTargetTextureSize);
  GfxDrawQuad(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + size),
              static_cast<float>(y + size), 0xFFFFFFFF, VesselCanvas, shown, shown);
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
  DrawVesselScore(vessel, x, y, size);
}

}  // namespace tolv
