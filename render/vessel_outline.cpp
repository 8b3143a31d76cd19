/*
 * Picks a rock's colour from its kind and fade, and draws a segment's glow copies before its own
 * line, so that the line blends over them.
 */
#include "render/vessel_outline.h"

#include "render/gfx.h"

namespace tolv {

namespace {

constexpr uint32_t kPieceColour = 0xFFFFFF00;
constexpr uint32_t kTargetColour = 0xFFFF0000;
constexpr uint32_t kOtherColour = 0xFFFFFFFF;

uint32_t BaseColour(uint32_t kind) {
  // The player bit wins when a kind carries both bits.
  if (kind & KindPlayer) return kPieceColour;
  if (kind & KindTarget) return kTargetColour;
  return kOtherColour;
}

}  // namespace

void DrawSegmentLines(const OutlineSegment& s, uint32_t inner, uint32_t outer, uint32_t line) {
  for (const GlowShift& g : kGlow) {
    const float dx = static_cast<float>(g.dx);
    const float dy = static_cast<float>(g.dy);
    GfxDrawLine(s.a.x + dx, s.a.y + dy, s.b.x + dx, s.b.y + dy,
                g.alpha == kInnerGlowAlpha ? inner : outer);
  }
  GfxDrawLine(s.a.x, s.a.y, s.b.x, s.b.y, line);
}

void DrawSegmentLineByLine(const OutlineSegment& s) {
  DrawSegmentLines(s, WithAlpha(s.colour, kInnerGlowAlpha), WithAlpha(s.colour, kOuterGlowAlpha),
                   s.colour);
}

uint32_t RockColour(const Rock& rock, uint32_t kind) {
  uint32_t colour = BaseColour(kind);
  if (rock.fade > 0.0f) {
    // Alpha falls as fade grows: at half of fadeLength it is 191 - 95 = 96, at the full length 0.
    // A rock with no fade skips this and stays opaque.
    int32_t alpha = 191 - static_cast<int32_t>(rock.fade * 191.0f / rock.fadeLength);
    colour = WithAlpha(colour, static_cast<uint32_t>(alpha) & 0xFF);
  }
  return colour;
}

}  // namespace tolv
