#include "render/vessel_row.h"

#include "render/gfx.h"
#include "render/vessel_regions.h"
#include "render/vessel_glow.h"
#include "render/vessel_renderer.h"

namespace tolv {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

void DrawPassIntoCanvas(const GameVessel* vessels, int32_t count, const RegionPlan& plan,
                        int32_t pass, int32_t size) {
  GfxSetRenderTarget(VesselCanvasSurface);
  // The whole canvas, though only the regions are shown: the rasterizer clears a whole
  // target at once, while a clear cut to a region costs it a quad over the region.
  GfxClear(0xFF000000);
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
  for (int32_t i = 0; i < count; ++i) {
    const VesselRegion& region = plan.region[i];
    if (region.pass != pass) continue;
    // Cut to the region's size x size: what the canvas's edge cut before, and what lay
    // beyond the shown corner, must not reach a neighbour.
    GfxSetRegion(region.x, region.y, size, size);
    DrawVesselOutlines(&vessels[i], size);
  }
}

// Additions commute (they saturate, and nothing else is drawn between them), so the
// panels of a pass go onto the screen together.
void AddPassToScreen(int32_t count, const RegionPlan& plan, int32_t pass, const int32_t* left,
                     int32_t top, int32_t size) {
  GfxSetBlend(GfxBlend::One, GfxBlend::One);
  GfxSetRenderTarget(BackBufferSurface);
  const float texel = 1.0f / static_cast<float>(kTargetTextureSize);
  for (int32_t i = 0; i < count; ++i) {
    const VesselRegion& region = plan.region[i];
    if (region.pass != pass) continue;
    GfxDrawQuadUV(static_cast<float>(left[i]), static_cast<float>(top),
                  static_cast<float>(left[i] + size), static_cast<float>(top + size), kWhite,
                  VesselCanvas, region.x * texel, region.y * texel, (region.x + size) * texel,
                  (region.y + size) * texel);
  }
  GfxSetBlend(GfxBlend::SrcAlpha, GfxBlend::InvSrcAlpha);
}

}  // namespace

void DrawVesselRow(const GameVessel* vessels, int32_t count, const int32_t* left, int32_t top,
                   int32_t size) {
  if (count > kMaxVessels) count = kMaxVessels;
  OutlineExtent extents[kMaxVessels] = {};
  for (int32_t i = 0; i < count; ++i) extents[i] = MeasureVesselOutlines(&vessels[i], size);
  if (CurrentGlowDrawing() == GlowDrawing::FromCentreLines) {
    DrawGlowingRow(vessels, count, left, top, size, extents);
    return;
  }
  const RegionPlan plan = PlanVesselRegions(extents, count, size);
  for (int32_t pass = 0; pass < plan.passes; ++pass) {
    DrawPassIntoCanvas(vessels, count, plan, pass, size);
    AddPassToScreen(count, plan, pass, left, top, size);
  }
  // Every score lies above the panels' common top edge (its glyphs and glow end two rows
  // short of it), so no score and no panel cover the same pixel and the order of the two
  // does not show.
  for (int32_t i = 0; i < count; ++i) {
    if (plan.region[i].pass != kOwnPass) DrawVesselScore(&vessels[i], left[i], top, size);
  }
  for (int32_t i = 0; i < count; ++i) {
    if (plan.region[i].pass == kOwnPass) DrawVessel(&vessels[i], left[i], top, size);
  }
  GfxSetRenderTarget(BackBufferSurface);
}

}  // namespace tolv
