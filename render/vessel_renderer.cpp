#include "render/vessel_renderer.h"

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

void DrawVesselScore(const GameVessel* vessel, int32_t x, int32_t y, int32_t size) {
  if (vessel->frame >= 0) DrawScore(vessel, x, y, size);
}

void DrawVessel(const GameVessel* vessel, int32_t x, int32_t y, int32_t size) {
  GfxSetRenderTarget(VesselCanvasSurface);
  // Only the size x size corner is shown: the rest is neither cleared nor drawn. Lines are
  // still cut where the whole canvas ends, so the corner holds what it always held.
  GfxSetScissor(0, 0, size, size);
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
