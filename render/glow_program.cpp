#include "render/gl_api.h"

#include "render/gfx_program.h"

namespace tolv {

namespace {

// One quad per panel, where the panel lies in the canvas and the map; its blue byte is the
// row of the rock table that belongs to its vessel.
const char* const kGlowVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 2) in vec4 colourBgra;
uniform vec2 targetSize;
flat out float lookRow;
void main() {
  gl_Position = vec4(position * 2.0 / targetSize - 1.0, 0.0, 1.0);
  lookRow = colourBgra.x * 255.0;
}
)";

// What the vessel canvas holds at a pixel once every outline segment has been drawn as
// nine lines: the glow copies and the line itself blended over opaque black, segment by
// segment in drawing order. A glow copy covers this pixel exactly where its segment's
// centre line covers the pixel shifted back, so the nine neighbours in the map say which
// lines reach here. The map keeps, per pixel, the highest and the lowest rock there, the
// highest vertex, and in alpha how many centre lines cover it plus 16 for each of those of
// a rock with an odd slot; the second map more (see the map's lines below) for piles of
// several rocks.
// Lines are blended in the order they were drawn, each step rounded to eight bits as the
// target rounds it.
const char* const kGlowFragmentSource = R"(
precision highp float;
precision highp int;
uniform highp sampler2D image;
uniform highp sampler2D rockLook;
uniform highp sampler2D share;
uniform highp sampler2D pile;
flat in float lookRow;
out vec4 fragment;

const int kInnerAlpha = 96;
const int kOuterAlpha = 48;
const int kNoKey = 0x7FFFFFFF;
const int kMostSteps = 64;

ivec4 Bytes(vec4 texel) {
  return ivec4(texel * 255.0 + 0.5);
}

// x * y / 255 as the target's eight-bit blending works it out.
ivec4 Scale(ivec4 x, int y) {
  ivec4 t = x * y;
  return (t + (t >> 8) + 128) >> 8;
}

// Source alpha over inverse source alpha, in all four channels.
ivec4 Over(ivec4 target, ivec3 colour, int alpha) {
  return min(Scale(ivec4(colour, alpha), alpha) + Scale(target, 255 - alpha), ivec4(255));
}

// Per neighbour, the keys (rock * 256 + vertex) of the segments whose centre line covers
// it: those of the highest rock as a run of vertices from bottom to top, and those of up
// to three more rocks there, each as one key after all of its vertices, taken as many
// times as it has lines there. The neighbours are written out one by one: the rasterizer
// runs straight code far faster than loops over arrays.
struct Cover {
  int top;
  int bottom;
  ivec3 other;  // -1: none
  ivec3 times;
};

// More orders of the slots, to find rocks between the highest and the lowest: slot XOR 85,
// slot * 37 modulo 128 (undone by * 45), and the slot's seven bits reversed.
const int kScramble = 85;
const int kMostSearched = 6;

int Reversed(int rock) {
  int reversed = 0;
  for (int bit = 0; bit < 7; ++bit) reversed |= ((rock >> bit) & 1) << (6 - bit);
  return reversed;
}

// Adds a rock found in another order unless it is known already.
void AddRock(int rock, int highRock, inout ivec3 rocks, inout int others) {
  if (others >= 3 || rock == highRock || rock == rocks.x || rock == rocks.y || rock == rocks.z)
    return;
  if (others == 1) rocks.y = rock; else rocks.z = rock;
  others += 1;
}

int Odd(int rock) {
  return rock & 1;
}

int Share(int rock) {
  return rock & 15;
}

int Upper(int rock) {
  return (rock >> 4) & 7;
}

// How many of count lines each of the other rocks has, the rest being the highest's:
// the first split in which every rock has one at least and the odd slots, the slots modulo
// 16 and the slots' upper bits add up as the maps counted them.
ivec3 Split(int count, int odd, int shares, int uppers, int high, ivec3 rocks, int others) {
  int yFirst = others >= 2 ? 1 : 0;
  int zFirst = others >= 3 ? 1 : 0;
  // Larger piles are taken one line to each rock: searching them would cost more than
  // they are worth.
  if (count > kMostSearched) return ivec3(1, yFirst, zFirst);
  for (int x = 1; x < count; ++x) {
    for (int y = yFirst; y < count - x; ++y) {
      if (others < 2 && y > 0) break;
      for (int z = zFirst; z < count - x - y; ++z) {
        if (others < 3 && z > 0) break;
        int own = count - x - y - z;
        int oddSum = own * Odd(high) + x * Odd(rocks.x) + y * Odd(max(rocks.y, 0)) +
                     z * Odd(max(rocks.z, 0));
        int shareSum = own * Share(high) + x * Share(rocks.x) + y * Share(max(rocks.y, 0)) +
                       z * Share(max(rocks.z, 0));
        int upperSum = own * Upper(high) + x * Upper(rocks.x) + y * Upper(max(rocks.y, 0)) +
                       z * Upper(max(rocks.z, 0));
        if (oddSum == odd && shareSum == shares && upperSum == uppers) return ivec3(x, y, z);
      }
    }
  }
  return ivec3(1, yFirst, zFirst);
}

Cover Read(ivec2 from, ivec2 mapSize) {
  Cover c = Cover(-1, 0, ivec3(-1), ivec3(0));
  if (any(lessThan(from, ivec2(0))) || any(greaterThanEqual(from, mapSize))) return c;
  ivec4 entry = Bytes(texelFetch(image, from, 0));
  int count = entry.a & 15;
  if (count == 0) return c;
  int highRock = entry.r;
  int lowRock = 255 - entry.g;
  int own = count;
  if (lowRock != highRock) {
    ivec4 second = Bytes(texelFetch(share, from, 0));
    ivec4 third = Bytes(texelFetch(pile, from, 0));
    ivec3 rocks = ivec3(lowRock, -1, -1);
    int others = 1;
    AddRock(second.r ^ kScramble, highRock, rocks, others);
    AddRock((255 - second.g) ^ kScramble, highRock, rocks, others);
    AddRock((second.b * 45) & 127, highRock, rocks, others);
    AddRock(((255 - third.r) * 45) & 127, highRock, rocks, others);
    AddRock(Reversed(third.g), highRock, rocks, others);
    AddRock(Reversed(255 - third.b), highRock, rocks, others);
    c.times = Split(count, entry.a >> 4, second.a, third.a, highRock, rocks, others);
    own = max(count - c.times.x - c.times.y - c.times.z, 1);
    c.other = ivec3(rocks.x * 256 + 255, rocks.y < 0 ? -1 : rocks.y * 256 + 255,
                    rocks.z < 0 ? -1 : rocks.z * 256 + 255);
  }
  c.top = highRock * 256 + entry.b;
  c.bottom = max(c.top - own + 1, highRock * 256);
  return c;
}

int NextKey(Cover c, int last, int next) {
  if (c.top > last) next = min(next, max(c.bottom, last + 1));
  if (c.other.x > last) next = min(next, c.other.x);
  if (c.other.y > last) next = min(next, c.other.y);
  if (c.other.z > last) next = min(next, c.other.z);
  return next;
}

// How many of the neighbour's lines the key stands for.
int Times(Cover c, int key) {
  int times = key >= c.bottom && key <= c.top ? 1 : 0;
  if (key == c.other.x) times += c.times.x;
  if (key == c.other.y) times += c.times.y;
  if (key == c.other.z) times += c.times.z;
  return times;
}

ivec4 OverTimes(ivec4 canvas, int times, ivec3 colour, int alpha) {
  for (int t = 0; t < times; ++t) canvas = Over(canvas, colour, alpha);
  return canvas;
}

void main() {
  ivec2 mapSize = textureSize(image, 0);
  int row = int(lookRow + 0.5);
  ivec2 here = ivec2(gl_FragCoord.xy);
  // A glow copy shifted by (dx, dy) covers this pixel where its centre line covers the
  // pixel (-dx, -dy) from here; in drawing order.
  Cover c0 = Read(here - ivec2(1, 0), mapSize);
  Cover c1 = Read(here - ivec2(-1, 0), mapSize);
  Cover c2 = Read(here - ivec2(0, -1), mapSize);
  Cover c3 = Read(here - ivec2(0, 1), mapSize);
  Cover c4 = Read(here - ivec2(2, 0), mapSize);
  Cover c5 = Read(here - ivec2(-2, 0), mapSize);
  Cover c6 = Read(here - ivec2(0, -2), mapSize);
  Cover c7 = Read(here - ivec2(0, 2), mapSize);
  Cover c8 = Read(here, mapSize);
  ivec4 canvas = ivec4(0, 0, 0, 255);
  int last = -1;
  for (int step = 0; step < kMostSteps; ++step) {
    int next = kNoKey;
    next = NextKey(c0, last, next);
    next = NextKey(c1, last, next);
    next = NextKey(c2, last, next);
    next = NextKey(c3, last, next);
    next = NextKey(c4, last, next);
    next = NextKey(c5, last, next);
    next = NextKey(c6, last, next);
    next = NextKey(c7, last, next);
    next = NextKey(c8, last, next);
    if (next == kNoKey) break;
    // Of one segment (or a pile of one rock's), the inner copies come first, then the
    // outer ones, then the line: all in one colour, so only their number counts.
    ivec4 look = Bytes(texelFetch(rockLook, ivec2(next >> 8, row), 0));
    int inner = Times(c0, next) + Times(c1, next) + Times(c2, next) + Times(c3, next);
    int outer = Times(c4, next) + Times(c5, next) + Times(c6, next) + Times(c7, next);
    int lines = Times(c8, next);
    canvas = OverTimes(canvas, inner, look.rgb, kInnerAlpha);
    canvas = OverTimes(canvas, outer, look.rgb, kOuterAlpha);
    canvas = OverTimes(canvas, lines, look.rgb, look.a);
    last = next;
  }
  fragment = vec4(canvas) / 255.0;
}
)";

// A centre line leaves its colour in the map, and in the two maps drawn with it its rock's
// slot in three more orders, the highest and the lowest of each, to find rocks between the
// highest and the lowest of the first: XOR 85, times 37 modulo 128, the bits reversed; and
// in alpha the slot modulo 16 and the slot's upper three bits: summed with the others
// there, they tell how many of the lines of piled-up rocks are whose.
const char* const kMapLineFragmentSource = R"(
precision highp float;
precision highp int;
flat in vec4 colour;
layout(location = 0) out vec4 entry;
layout(location = 1) out vec4 share;
layout(location = 2) out vec4 pile;
int Reversed(int rock) {
  int reversed = 0;
  for (int bit = 0; bit < 7; ++bit) reversed |= ((rock >> bit) & 1) << (6 - bit);
  return reversed;
}
void main() {
  entry = colour;
  int rock = int(colour.r * 255.0 + 0.5);
  int scrambled = rock ^ 85;
  int multiple = (rock * 37) & 127;
  int reversed = Reversed(rock);
  share = vec4(float(scrambled), float(255 - scrambled), float(multiple), float(rock & 15)) / 255.0;
  pile = vec4(float(255 - multiple), float(reversed), float(255 - reversed),
              float((rock >> 4) & 7)) / 255.0;
}
)";

}  // namespace

uint32_t BuildMapLineProgram() {
  return LinkProgram(PlainVertexSource(), kMapLineFragmentSource);
}

uint32_t BuildGlowProgram() {
  return LinkProgram(kGlowVertexSource, kGlowFragmentSource);
}

}  // namespace tolv
