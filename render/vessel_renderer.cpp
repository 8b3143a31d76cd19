#include "render/vessel_renderer.h"

#include <cmath>
#include <cstdio>

#include "render/gfx.h"

namespace tolv {

namespace {

constexpr uint32_t kPieceColour = 0xFFFFFF00;
constexpr uint32_t kTargetColour = 0xFFFF0000;
constexpr uint32_t kOtherColour = 0xFFFFFFFF;
constexpr uint32_t kInnerGlowAlpha = 0x60;
constexpr uint32_t kOuterGlowAlpha = 0x30;
constexpr uint32_t kScoreColour = 0xFFFFFFFF;
constexpr uint32_t kGameOverScoreColour = 0xFFFF0000;

uint32_t WithAlpha(uint32_t colour, uint32_t alpha) {
  return (colour & 0x00FFFFFF) | (alpha << 24);
}

uint32_t BaseColour(uint32_t kind) {
  if (kind & KindPlayer) return kPieceColour;
  if (kind & KindTarget) return kTargetColour;
  return kOtherColour;
}

// A hit rock fades from about 70 % opacity toward nothing as its clock runs out.
uint32_t RockColour(const Rock& rock, uint32_t kind) {
  uint32_t colour = BaseColour(kind);
  if (rock.fade > 0.0f) {
    int32_t alpha = 191 - static_cast<int32_t>(rock.fade * 191.0f / rock.fadeLength);
    colour = WithAlpha(colour, static_cast<uint32_t>(alpha) & 0xFF);
  }
  return colour;
}

struct Shift {
  float dx;
  float dy;
  uint32_t alpha;
};

constexpr Shift kGlow[8] = {{1, 0, kInnerGlowAlpha},  {-1, 0, kInnerGlowAlpha},
                            {0, -1, kInnerGlowAlpha}, {0, 1, kInnerGlowAlpha},
                            {2, 0, kOuterGlowAlpha},  {-2, 0, kOuterGlowAlpha},
                            {0, -2, kOuterGlowAlpha}, {0, 2, kOuterGlowAlpha}};

void DrawGlowingSegment(Vec2 a, Vec2 b, uint32_t colour) {
  for (const Shift& s : kGlow)
    GfxDrawLine(a.x + s.dx, a.y + s.dy, b.x + s.dx, b.y + s.dy, WithAlpha(colour, s.alpha));
  GfxDrawLine(a.x, a.y, b.x, b.y, colour);
}

Vec2 ToCanvas(Vec2 world, float scale) {
  return Vec2{world.x * scale, world.y * scale};
}

// Every segment the vessel shows, in drawing order, in canvas pixels: one closed outline per
// area of every rock in play but the wall; an area's byte is the running vertex count at
// its end.
template <typename Visit>
void ForEachSegment(const GameVessel* vessel, int32_t size, Visit visit) {
  const float scale = static_cast<float>(size) / static_cast<float>(kFieldSize);
  for (int32_t i = 1; i < kMaxRocks; ++i) {  // rock 0, the wall, is never drawn
    const Rock& rock = vessel->rock[i];
    if (rock.state == kStateFree || rock.areaStart < 0 || rock.vertexWStart < 0) continue;
    const uint32_t colour = RockColour(rock, vessel->tag[i].kind);
    const Vec2* world = vessel->vertexW + rock.vertexWStart;
    int32_t areaBegin = 0;
    for (int32_t k = rock.areaStart; k < kPoolSize && vessel->areaVertex[k] != 0; ++k) {
      int32_t areaEnd = vessel->areaVertex[k];
      if (areaEnd <= areaBegin || rock.vertexWStart + areaEnd > kPoolSize) break;
      Vec2 previous = ToCanvas(world[areaEnd - 1], scale);
      for (int32_t j = areaBegin; j < areaEnd; ++j) {
        Vec2 current = ToCanvas(world[j], scale);
        visit(current, previous, colour);
        previous = current;
      }
      areaBegin = areaEnd;
    }
  }
}

void DrawScore(const GameVessel* vessel, int32_t x, int32_t y, int32_t size) {
  char text[16];
  std::snprintf(text, sizeof text, "%6d", vessel->score);
  uint32_t colour = vessel->gameOver ? kGameOverScoreColour : kScoreColour;
  GfxDrawText(x + size - 96, y - 20, colour, text);
}

}  // namespace

void DrawVesselOutlines(const GameVessel* vessel, int32_t size) {
  ForEachSegment(vessel, size, DrawGlowingSegment);
}

OutlineExtent MeasureVesselOutlines(const GameVessel* vessel, int32_t size) {
  OutlineExtent extent{0.0f, 0.0f};
  bool first = true;
  bool broken = false;
  ForEachSegment(vessel, size, [&](Vec2 a, Vec2, uint32_t) {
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
