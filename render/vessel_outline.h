#pragma once

#include <cstdint>

#include "game/field.h"
#include "game/vessel.h"

namespace tolv {

// What a vessel's outlines are made of, for every way of drawing them: the colour of each
// rock and the segments of its closed outlines at panel scale, in drawing order.

constexpr uint32_t kInnerGlowAlpha = 0x60;
constexpr uint32_t kOuterGlowAlpha = 0x30;

// The glow around a segment: copies shifted by whole pixels, drawn in this order before
// the segment itself. Only the segment's own line fades; the copies keep their alpha.
struct GlowShift {
  int32_t dx;
  int32_t dy;
  uint32_t alpha;
};
constexpr int32_t kGlowShifts = 8;
constexpr GlowShift kGlow[kGlowShifts] = {
    {1, 0, kInnerGlowAlpha},  {-1, 0, kInnerGlowAlpha}, {0, -1, kInnerGlowAlpha},
    {0, 1, kInnerGlowAlpha},  {2, 0, kOuterGlowAlpha},  {-2, 0, kOuterGlowAlpha},
    {0, -2, kOuterGlowAlpha}, {0, 2, kOuterGlowAlpha}};

// The piece yellow, targets red, the rest white; a hit rock fades from about 70 %
// opacity toward nothing as its clock runs out.
uint32_t RockColour(const Rock& rock, uint32_t kind);

inline uint32_t WithAlpha(uint32_t colour, uint32_t alpha) {
  return (colour & 0x00FFFFFF) | (alpha << 24);
}

struct OutlineSegment;
// The segment as nine lines: the eight glow copies, then the line itself.
void DrawSegmentLineByLine(const OutlineSegment& segment);
// The same nine lines in other colours: the inner copies, the outer ones, the line.
void DrawSegmentLines(const OutlineSegment& segment, uint32_t inner, uint32_t outer,
                      uint32_t line);

// One segment of an outline, in canvas pixels, from a to b.
struct OutlineSegment {
  Vec2 a;
  Vec2 b;
  int32_t rock;    // the rock's slot
  int32_t vertex;  // a's vertex within the rock: segments of a rock come in this order
  uint32_t colour;
};

// Every segment the vessel shows, in drawing order: one closed outline per area of every
// rock in play but the wall; an area's byte is the running vertex count at its end.
template <typename Visit>
void ForEachOutlineSegment(const GameVessel* vessel, int32_t size, Visit visit) {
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
      Vec2 previous{world[areaEnd - 1].x * scale, world[areaEnd - 1].y * scale};
      for (int32_t j = areaBegin; j < areaEnd; ++j) {
        Vec2 current{world[j].x * scale, world[j].y * scale};
        visit(OutlineSegment{current, previous, i, j, colour});
        previous = current;
      }
      areaBegin = areaEnd;
    }
  }
}

}  // namespace tolv
