#include "render/raster_stages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace tolv {

namespace {

constexpr int32_t kSubpixelBits = 8;  // positions are snapped to 1/256 of a pixel
constexpr int32_t kSubpixelOne = 1 << kSubpixelBits;
constexpr int32_t kLineHalfWidth = kSubpixelOne / 2;
constexpr float kPixelCentre = 0.5f;

using Placed = RasterPlaced;

bool PowerOfTwo(float size) {
  uint32_t bits;
  std::memcpy(&bits, &size, sizeof bits);
  return size > 0.0f && size < 0x1p100f && (bits & 0x7FFFFF) == 0;
}

// a * b + c rounded once, from IEEE double arithmetic alone: the product is exact in
// double, and a sum that lands exactly halfway between two floats is moved toward the
// exact value before rounding.
float FusedMultiplyAdd(float a, float b, float c) {
  const double product = static_cast<double>(a) * b;
  const double sum = product + c;
  uint64_t bits;
  std::memcpy(&bits, &sum, sizeof bits);
  const bool halfway = (bits & 0x1FFFFFFFu) == 0x10000000u;
  if (!halfway || !std::isfinite(sum) || (sum - product == c && sum - c == product))
    return static_cast<float>(sum);
  const bool negative = (bits >> 63) != 0;
  const double error = negative == (c > product) ? product - sum + c : c - sum + product;
  if (negative == (error < 0.0))
    ++bits;
  else
    --bits;
  double nudged;
  std::memcpy(&nudged, &bits, sizeof nudged);
  return static_cast<float>(nudged);
}

// The vertex stage's position * 2 / size - 1, then the viewport's multiply-add, which the
// rasterizer fuses: clip x size / 2 + size / 2. Across a size that is a power of two (the
// canvas, the strip, the screen's width), position * 2 / size is exact and so is
// clip * size / 2: clip is then one rounding of position - size / 2, scaled exactly, and the
// window one rounding of its sum with size / 2.
Placed Place(float position, float size) {
  const float half = size * 0.5f;
  if (PowerOfTwo(size) && std::fabs(position) < 0x1p100f) {
    const float offset = position - half;
    return Placed{offset * (2.0f / size), offset + half};
  }
  const float clip = position * 2.0f / size - 1.0f;
  return Placed{clip, FusedMultiplyAdd(clip, half, half)};
}

// The window coordinate of a clip-space position made by cutting a line.
float WindowOf(float clip, float size) {
  const float half = size * 0.5f;
  return clip * half + half;
}

// To the nearest 1/256, halves away from zero, the half added in single precision.
int32_t Snap(float window) {
  const float scaled = window * static_cast<float>(kSubpixelOne);
  return static_cast<int32_t>(scaled >= 0.0f ? scaled + 0.5f : scaled - 0.5f);
}

// The same for the corners of rectangles, halves to even: the rasterizer snaps triangles
// with the processor's own conversion.
int32_t SnapCorner(float window) {
  return static_cast<int32_t>(std::nearbyint(window * static_cast<float>(kSubpixelOne)));
}

// The side of zero a difference lies on, zero (of either sign) counted as positive.
bool NotNegative(float x) {
  return x >= 0.0f;
}

float Fraction(float x) {
  return x - std::floor(x);
}

// One channel x alpha / 255 at eight bits, rounded as the blending rounds it (RasterScale).
inline uint32_t Scale(uint32_t channel, uint32_t alpha) {
  const uint32_t t = channel * alpha;
  return (t + (t >> 8) + 128) >> 8;
}

uint32_t Factor(RasterFactor factor, uint32_t alpha) {
  switch (factor) {
    case RasterFactor::Zero:
      return 0;
    case RasterFactor::One:
      return 255;
    case RasterFactor::SourceAlpha:
      return alpha;
    case RasterFactor::InverseSourceAlpha:
      return 255 - alpha;
  }
  return 255;
}

// The four channels blended, each at eight bits. A factor of one keeps a channel as it is
// and one of zero gives nothing, so adding and copying come out exact.
uint32_t Blend(uint32_t target, uint32_t fragment, RasterBlend blend) {
  const uint32_t alpha = fragment >> 24;
  const uint32_t source = Factor(blend.source, alpha);
  const uint32_t destination = Factor(blend.destination, alpha);
  uint32_t result = 0;
  for (int32_t shift = 0; shift < 32; shift += 8) {
    const uint32_t sum =
        Scale((fragment >> shift) & 0xFF, source) + Scale((target >> shift) & 0xFF, destination);
    result |= (sum > 0xFF ? 0xFF : sum) << shift;
  }
  return result;
}

bool Same(RasterBlend a, RasterBlend b) {
  return a.source == b.source && a.destination == b.destination;
}

// Scale of two channels held in the low bytes of two 16-bit lanes.
inline uint32_t ScaleLanes(uint32_t lanes, uint32_t alpha) {
  const uint32_t t = lanes * alpha;
  return (t + (t >> 8 & 0x00FF00FF) + 0x00800080) >> 8 & 0x00FF00FF;
}

// Lanes of at most 0x1FE back to a byte each, 0xFF where they overflowed it.
inline uint32_t SaturateLanes(uint32_t lanes) {
  const uint32_t overflow = lanes & 0x01000100;
  return (lanes | (overflow - (overflow >> 8))) & 0x00FF00FF;
}

inline uint32_t AddSaturated(uint32_t target, uint32_t fragment) {
  const uint32_t low = (target & 0x00FF00FF) + (fragment & 0x00FF00FF);
  const uint32_t high = (target >> 8 & 0x00FF00FF) + (fragment >> 8 & 0x00FF00FF);
  return SaturateLanes(low) | SaturateLanes(high) << 8;
}

// Over by the fragment's own alpha; none leaves the target, all of it replaces it.
inline uint32_t Over(uint32_t target, uint32_t fragment) {
  const uint32_t alpha = fragment >> 24;
  if (alpha == 0) return target;
  if (alpha == 255) return fragment;
  const uint32_t low =
      ScaleLanes(fragment & 0x00FF00FF, alpha) + ScaleLanes(target & 0x00FF00FF, 255 - alpha);
  const uint32_t high = ScaleLanes(fragment >> 8 & 0x00FF00FF, alpha) +
                        ScaleLanes(target >> 8 & 0x00FF00FF, 255 - alpha);
  return SaturateLanes(low) | SaturateLanes(high) << 8;
}

// Runs of pixels are blended eight at a time, in plain loops of that fixed length that
// compilers turn into vector instructions where the machine has them; integer work only,
// each pixel's result the same either way.
constexpr int32_t kBatch = 8;

// pixels[i] = step(pixels[i], i) along the run.
template <typename Step>
void EachPixel(uint32_t* pixels, int32_t count, Step step) {
  int32_t i = 0;
  for (; i + kBatch <= count; i += kBatch) {
    uint32_t batch[kBatch];
    std::memcpy(batch, pixels + i, sizeof batch);
    for (int32_t k = 0; k < kBatch; ++k) batch[k] = step(batch[k], i + k);
    std::memcpy(pixels + i, batch, sizeof batch);
  }
  for (; i < count; ++i) pixels[i] = step(pixels[i], i);
}

void FillRun(uint32_t* pixels, int32_t count, uint32_t colour) {
  int32_t i = 0;
  for (; i + kBatch <= count; i += kBatch)
    for (int32_t k = 0; k < kBatch; ++k) pixels[i + k] = colour;
  for (; i < count; ++i) pixels[i] = colour;
}

// Four pixels as a vector of their eight 16-bit halves, each half's two channels worked in
// a 16-bit lane of their own (blue and red in the low bytes, green and alpha in the high): a
// channel x a factor, its rounding and a sum of two all fit, so the machine multiplies eight
// lanes at a time. Integer vectors of the compilers' own, the same bits everywhere; a word's
// halves are read in memory order.
static_assert(std::endian::native == std::endian::little);
using PixelHalves = uint16_t __attribute__((vector_size(16)));
using PixelWords = uint32_t __attribute__((vector_size(16)));
constexpr int32_t kVectorPixels = 4;

inline PixelHalves LoadHalves(const uint32_t* pixels) {
  PixelHalves halves;
  std::memcpy(&halves, pixels, sizeof halves);
  return halves;
}

inline void StoreHalves(uint32_t* pixels, PixelHalves halves) {
  std::memcpy(pixels, &halves, sizeof halves);
}

// Each channel's byte at both ends of a half, alternating from blue.
inline PixelHalves Spread(uint32_t low, uint32_t high) {
  const uint16_t l = static_cast<uint16_t>(low), h = static_cast<uint16_t>(high);
  return PixelHalves{l, h, l, h, l, h, l, h};
}

// ScaleLanes, SaturateLanes and Nearest255th in every lane.
inline PixelHalves ScaleHalves(PixelHalves channels, PixelHalves alphas) {
  const PixelHalves t = channels * alphas;
  return (t + (t >> 8) + 128) >> 8;
}

inline PixelHalves SaturateHalves(PixelHalves sums) {
  return (sums | (0 - (sums >> 8))) & 0xFF;
}

inline PixelHalves Nearest255thHalves(PixelHalves t) {
  const PixelHalves halfUp = t + 128;
  return (halfUp + (halfUp >> 8)) >> 8;
}

// One colour blended along runs of pixels, what it brings worked out once.
struct SolidColour {
  enum class Way { Nothing, Replaces, Over, Blends } way;
  uint32_t colour;
  RasterBlend blend;
  uint32_t keep;       // over: the target's share, 255 - alpha
  uint32_t shareLow;   // over: blue and red x alpha, in 16-bit lanes
  uint32_t shareHigh;  // over: green and alpha x alpha
};

SolidColour PrepareSolid(uint32_t colour, RasterBlend blend) {
  const uint32_t alpha = colour >> 24;
  SolidColour solid{SolidColour::Way::Blends, colour, blend, 255 - alpha, 0, 0};
  const bool over = Same(blend, kRasterOver);
  if (Same(blend, kRasterCopy) || (over && alpha == 255)) {
    solid.way = SolidColour::Way::Replaces;
  } else if (over && alpha == 0) {
    solid.way = SolidColour::Way::Nothing;  // x 255 keeps every channel, x 0 adds none
  } else if (over) {
    solid.way = SolidColour::Way::Over;
    solid.shareLow = ScaleLanes(colour & 0x00FF00FF, alpha);
    solid.shareHigh = ScaleLanes(colour >> 8 & 0x00FF00FF, alpha);
  }
  return solid;
}

// The colour over the run's first pixels, four at a time; how many it blended.
int32_t OverVectors(const SolidColour& solid, uint32_t* pixels, int32_t count) {
  const uint16_t keep = static_cast<uint16_t>(solid.keep);
  const PixelHalves keeps = {keep, keep, keep, keep, keep, keep, keep, keep};
  const PixelHalves shareLow = Spread(solid.shareLow & 0xFF, solid.shareLow >> 16);
  const PixelHalves shareHigh = Spread(solid.shareHigh & 0xFF, solid.shareHigh >> 16);
  int32_t i = 0;
  for (; i + kVectorPixels <= count; i += kVectorPixels) {
    const PixelHalves target = LoadHalves(pixels + i);
    const PixelHalves low = SaturateHalves(ScaleHalves(target & 0xFF, keeps) + shareLow);
    const PixelHalves high = SaturateHalves(ScaleHalves(target >> 8, keeps) + shareHigh);
    StoreHalves(pixels + i, low | high << 8);
  }
  return i;
}

// The colour over a run of pixels: four at a time, then (a line's runs are mostly that
// short) two channels at a time in the 16-bit lanes of a word. No lane overflows its
// product, rounding or sum.
inline void OverRun(const SolidColour& solid, uint32_t* pixels, int32_t count) {
  const int32_t done = count >= kVectorPixels ? OverVectors(solid, pixels, count) : 0;
  for (int32_t i = done; i < count; ++i) {
    const uint32_t target = pixels[i];
    const uint32_t low = ScaleLanes(target & 0x00FF00FF, solid.keep) + solid.shareLow;
    const uint32_t high = ScaleLanes(target >> 8 & 0x00FF00FF, solid.keep) + solid.shareHigh;
    pixels[i] = SaturateLanes(low) | SaturateLanes(high) << 8;
  }
}

// each(run) with run(pixels, count) blending the colour along a run of pixels in the way
// it needs, chosen once for all the runs each gives it.
template <typename Each>
void ForSolid(const SolidColour& solid, Each each) {
  switch (solid.way) {
    case SolidColour::Way::Nothing:
      return;
    case SolidColour::Way::Replaces:
      each([&solid](uint32_t* pixels, int32_t count) { FillRun(pixels, count, solid.colour); });
      return;
    case SolidColour::Way::Over:
      each([&solid](uint32_t* pixels, int32_t count) { OverRun(solid, pixels, count); });
      return;
    case SolidColour::Way::Blends:
      each([&solid](uint32_t* pixels, int32_t count) {
        EachPixel(pixels, count, [&solid](uint32_t target, int32_t) {
          return Blend(target, solid.colour, solid.blend);
        });
      });
      return;
  }
}

// t / 255 to the nearest, for t up to 255 x 255 (never a tie: 255 is odd).
inline uint32_t Nearest255th(uint32_t t) {
  const uint32_t halfUp = t + 128;
  return (halfUp + (halfUp >> 8)) >> 8;
}

// texel x colour in each channel, rounded to the nearest eighth bit.
inline uint32_t Modulate(uint32_t texel, uint32_t colour) {
  uint32_t result = 0;
  for (int32_t shift = 0; shift < 32; shift += 8)
    result |= Nearest255th(((texel >> shift) & 0xFF) * ((colour >> shift) & 0xFF)) << shift;
  return result;
}

// Texels read one after the other, each x colour, blended along a run of pixels.
void TexelRun(uint32_t* pixels, const uint32_t* texels, int32_t count, uint32_t colour,
              RasterBlend blend) {
  const bool white = colour == 0xFFFFFFFF;  // texel x white is the texel
  if (Same(blend, kRasterOver)) {
    // Glyphs and the banner, four at a time, each pixel blended by its own alpha.
    const PixelHalves tintLow = Spread(colour & 0xFF, colour >> 16 & 0xFF);
    const PixelHalves tintHigh = Spread(colour >> 8 & 0xFF, colour >> 24);
    int32_t i = 0;
    for (; i + kVectorPixels <= count; i += kVectorPixels) {
      PixelHalves fragment = LoadHalves(texels + i);
      if (!white)
        fragment = Nearest255thHalves((fragment & 0xFF) * tintLow) |
                   Nearest255thHalves((fragment >> 8) * tintHigh) << 8;
      const PixelWords words = std::bit_cast<PixelWords>(fragment);
      const PixelHalves alphas = std::bit_cast<PixelHalves>(words >> 24 | (words >> 24) << 16);
      const PixelHalves keeps = 255 - alphas;
      const PixelHalves target = LoadHalves(pixels + i);
      const PixelHalves low =
          SaturateHalves(ScaleHalves(fragment & 0xFF, alphas) + ScaleHalves(target & 0xFF, keeps));
      const PixelHalves high =
          SaturateHalves(ScaleHalves(fragment >> 8, alphas) + ScaleHalves(target >> 8, keeps));
      StoreHalves(pixels + i, low | high << 8);
    }
    // The rest one by one: texels without alpha leave the pixel as it is.
    for (; i < count; ++i) {
      if ((texels[i] >> 24) == 0) continue;
      pixels[i] = Over(pixels[i], white ? texels[i] : Modulate(texels[i], colour));
    }
  } else if (!white) {
    EachPixel(pixels, count, [=](uint32_t target, int32_t i) {
      return Blend(target, Modulate(texels[i], colour), blend);
    });
  } else if (Same(blend, kRasterCopy)) {
    std::memcpy(pixels, texels, sizeof(uint32_t) * count);
  } else if (Same(blend, kRasterAdd)) {
    EachPixel(pixels, count,
              [=](uint32_t target, int32_t i) { return AddSaturated(target, texels[i]); });
  } else {
    EachPixel(pixels, count,
              [=](uint32_t target, int32_t i) { return Blend(target, texels[i], blend); });
  }
}

int64_t FloorDivide(int64_t a, int64_t b) {  // b > 0
  // A line's ends lie a pixel apart, 2^16 in the edges' units: a shift, which floors.
  if ((b & (b - 1)) == 0) return a >> std::countr_zero(static_cast<uint64_t>(b));
  const int64_t q = a / b;
  return q * b > a ? q - 1 : q;
}

// An edge's bound on the columns: c - dcdx * px + dcdy * py > 0 is px < v / dcdx for
// dcdx > 0 and px > v / dcdx for dcdx < 0, v = c + dcdy * py; both come from q = floor(w / d)
// with w = -v and d = |dcdx|: to = -q, from = q + 1.
struct ColumnBound {
  int64_t from;
  int64_t to;
};

ColumnBound ColumnBoundOf(int64_t dcdx, int64_t w) {
  if (dcdx > 0) return ColumnBound{INT64_MIN, -FloorDivide(w, dcdx)};
  return ColumnBound{FloorDivide(w, -dcdx) + 1, INT64_MAX};
}

// The same for a sloped edge, walked from row to row within the columns left to right: f,
// the edge's value at column px of the row, changes by -dcdx from one column to the next and
// by dcdy from one row to the next, and the bound moves little from row to row, so no row
// divides. Where the bound lies beyond left or right, the walk stops there: the run is cut
// there anyway.
struct WalkedBound {
  bool limitsFrom;  // dcdx < 0: the pixels inside lie from px on, else before px
  int64_t px;
  int64_t f;
  int64_t columnStep;  // -dcdx
  int64_t rowStep;     // dcdy
  int64_t left;
  int64_t right;

  // px to this row's bound: the first column with f > 0 (limitsFrom, f rising along the
  // row), else the first with f <= 0 (f falling).
  void Settle() {
    if (limitsFrom) {
      while (px < right && f <= 0) Move(1);
      while (px > left && f - columnStep > 0) Move(-1);
    } else {
      while (px < right && f > 0) Move(1);
      while (px > left && f - columnStep <= 0) Move(-1);
    }
  }
  void Move(int64_t columns) {
    px += columns;
    f += columns * columnStep;
  }
  void NextRow() { f += rowStep; }
};

// Whether two sloped edges are the sides of a one-pixel-wide steep line: opposite in
// direction, their values summing to c0 + c1, which is one more than an edge's step along
// the row. Then c0 + c1 - f0 = f1 and 0 < f0 < c0 + c1 hold for exactly one pixel a row.
bool OnePixelARow(const RasterEdge& a, const RasterEdge& b) {
  const int64_t step = a.dcdx < 0 ? -a.dcdx : a.dcdx;
  return a.dcdx == -b.dcdx && a.dcdy == -b.dcdy && a.c + b.c == step + 1;
}

WalkedBound WalkedBoundOf(const RasterEdge& edge, int64_t top, int64_t left, int64_t right) {
  WalkedBound bound{edge.dcdx < 0, left,      edge.c - edge.dcdx * left + edge.dcdy * top,
                    -edge.dcdx,    edge.dcdy, left,
                    right};
  bound.Settle();
  return bound;
}

int32_t Lowest(const int32_t* v, int32_t n) {
  int32_t m = v[0];
  for (int32_t i = 1; i < n; ++i) m = v[i] < m ? v[i] : m;
  return m;
}

int32_t Highest(const int32_t* v, int32_t n) {
  int32_t m = v[0];
  for (int32_t i = 1; i < n; ++i) m = v[i] > m ? v[i] : m;
  return m;
}

inline RasterEdge MakeEdge(const RasterQuad& quad, int32_t i) {
  const int32_t j = (i + 1) % 4;
  const int64_t dcdx = static_cast<int64_t>(quad.y[i]) - quad.y[j];
  const int64_t dcdy = static_cast<int64_t>(quad.x[i]) - quad.x[j];
  RasterEdge edge;
  edge.c = dcdx * quad.x[i] - dcdy * quad.y[i];
  if (dcdx < 0 || (dcdx == 0 && dcdy > 0)) ++edge.c;
  edge.dcdx = dcdx * kSubpixelOne;
  edge.dcdy = dcdy * kSubpixelOne;
  return edge;
}

inline RasterBox PixelsOf(const RasterQuad& quad, const RasterBox& box) {
  const int32_t left = (Lowest(quad.x, 4) + kSubpixelOne - 1) >> kSubpixelBits;
  const int32_t right = (Highest(quad.x, 4) + kSubpixelOne - 1) >> kSubpixelBits;
  const int32_t top = (Lowest(quad.y, 4) + kSubpixelOne - 1) >> kSubpixelBits;
  const int32_t bottom = (Highest(quad.y, 4) + kSubpixelOne - 1) >> kSubpixelBits;
  return RasterBox{left > box.left ? left : box.left, top > box.top ? top : box.top,
                   right < box.right ? right : box.right,
                   bottom < box.bottom ? bottom : box.bottom};
}

struct LineEnd {
  float clip[2];
  float window[2];
  bool outside;
};

// Cuts the line at the edges of clip space where an end lies beyond them; false when
// nothing of it is left.
bool CutLine(LineEnd* a, LineEnd* b, float width, float height) {
  if (!a->outside && !b->outside) return true;
  float ta = 0.0f;
  float tb = 0.0f;
  // x <= w, x >= -w, y <= w, y >= -w, with w = 1.
  for (int32_t plane = 0; plane < 4; ++plane) {
    const int32_t axis = plane / 2;
    const float sign = plane % 2 == 0 ? -1.0f : 1.0f;
    const float da = a->clip[axis] * sign + 1.0f;
    const float db = b->clip[axis] * sign + 1.0f;
    if (!std::isfinite(da) || !std::isfinite(db)) return false;
    if (db < 0.0f) {
      const float t = db / (db - da);
      tb = t > tb ? t : tb;
    }
    if (da < 0.0f) {
      const float t = da / (da - db);
      ta = t > ta ? t : ta;
    }
    if (ta + tb >= 1.0f) return false;
  }
  const float size[2] = {width, height};
  LineEnd cutA = *a;
  LineEnd cutB = *b;
  if (a->outside) {
    for (int32_t k = 0; k < 2; ++k) {
      cutA.clip[k] = a->clip[k] + ta * (b->clip[k] - a->clip[k]);
      cutA.window[k] = WindowOf(cutA.clip[k], size[k]);
    }
  }
  if (b->outside) {
    for (int32_t k = 0; k < 2; ++k) {
      cutB.clip[k] = b->clip[k] + tb * (a->clip[k] - b->clip[k]);
      cutB.window[k] = WindowOf(cutB.clip[k], size[k]);
    }
  }
  *a = cutA;
  *b = cutB;
  return true;
}

LineEnd PlaceEnd(float x, float y, float width, float height) {
  const Placed px = Place(x, width);
  const Placed py = Place(y, height);
  LineEnd end{{px.clip, py.clip}, {px.window, py.window}, false};
  end.outside = px.clip > 1.0f || px.clip < -1.0f || py.clip > 1.0f || py.clip < -1.0f;
  return end;
}

// The parallelogram of a one-pixel line between two window positions, with its ends moved
// so that the diamond-exit rule holds: a pixel is drawn when the line leaves the diamond
// around its centre, so the first end's pixel is drawn when the line starts inside its
// diamond and the last end's is not.
bool CornersBetween(const float* p1, const float* p2, RasterQuad* quad) {
  const float* v1 = p1;
  const float* v2 = p2;
  float dx = v1[0] - v2[0];
  float dy = v1[1] - v2[1];
  if (dx * dx + dy * dy == 0.0f) return false;
  float xOffset = 0.0f;
  float yOffset = 0.0f;
  float xOffsetEnd = 0.0f;
  float yOffsetEnd = 0.0f;
  int32_t* x = quad->x;
  int32_t* y = quad->y;
  const float x1diff = v1[0] - std::floor(v1[0]) - 0.5f;
  const float y1diff = v1[1] - std::floor(v1[1]) - 0.5f;
  float x2diff = v2[0] - std::floor(v2[0]) - 0.5f;
  float y2diff = v2[1] - std::floor(v2[1]) - 0.5f;
  if (std::fabs(dx) >= std::fabs(dy)) {
    const float dydx = dy / dx;
    if (y2diff == -0.5f && dy < 0.0f) y2diff = 0.5f;
    bool drawStart;
    if (std::fabs(x1diff) + std::fabs(y1diff) < 0.5f) {
      drawStart = true;
    } else if (NotNegative(x1diff) == NotNegative(-dx)) {
      drawStart = false;
    } else if (NotNegative(-y1diff) != NotNegative(dy)) {
      drawStart = true;
    } else {
      const float crossing = Fraction(v1[1]) + x1diff * dydx;
      drawStart = crossing < 1.0f && crossing > 0.0f;
    }
    bool drawEnd;
    if (std::fabs(x2diff) + std::fabs(y2diff) < 0.5f) {
      drawEnd = false;
    } else if (NotNegative(x2diff) != NotNegative(-dx)) {
      drawEnd = false;
    } else if (NotNegative(-y2diff) == NotNegative(dy)) {
      drawEnd = true;
    } else {
      const float crossing = Fraction(v2[1]) + x2diff * dydx;
      drawEnd = crossing < 1.0f && crossing > 0.0f;
    }
    const bool willDrawStart = NotNegative(-x1diff) != NotNegative(dx);
    const bool willDrawEnd = NotNegative(x2diff) == NotNegative(-dx) || x2diff == 0.0f;
    if (dx < 0.0f) {
      const float* swap = v1;
      v1 = v2;
      v2 = swap;
      dx = -dx;
      dy = -dy;
      if (willDrawStart != drawStart) {
        xOffsetEnd = static_cast<float>(-static_cast<double>(x1diff) - 0.5);
        yOffsetEnd = xOffsetEnd * dydx;
      }
      if (willDrawEnd != drawEnd) {
        xOffset = static_cast<float>(-static_cast<double>(x2diff) - 0.5);
        yOffset = xOffset * dydx;
      }
    } else {
      if (willDrawStart != drawStart) {
        xOffset = static_cast<float>(-static_cast<double>(x1diff) + 0.5);
        yOffset = xOffset * dydx;
      }
      if (willDrawEnd != drawEnd) {
        xOffsetEnd = static_cast<float>(-static_cast<double>(x2diff) + 0.5);
        yOffsetEnd = xOffsetEnd * dydx;
      }
    }
    x[0] = Snap(v1[0] + xOffset - kPixelCentre);
    x[1] = Snap(v2[0] + xOffsetEnd - kPixelCentre);
    x[2] = x[1];
    x[3] = x[0];
    y[0] = Snap(v1[1] + yOffset - kPixelCentre) - kLineHalfWidth;
    y[1] = Snap(v2[1] + yOffsetEnd - kPixelCentre) - kLineHalfWidth;
    y[2] = y[1] + 2 * kLineHalfWidth;
    y[3] = y[0] + 2 * kLineHalfWidth;
  } else {
    const float dxdy = dx / dy;
    if (x2diff == -0.5f && dx < 0.0f) x2diff = 0.5f;
    bool drawStart;
    if (std::fabs(x1diff) + std::fabs(y1diff) < 0.5f) {
      drawStart = true;
    } else if (NotNegative(-y1diff) == NotNegative(dy)) {
      drawStart = false;
    } else if (NotNegative(x1diff) != NotNegative(-dx)) {
      drawStart = true;
    } else {
      const float crossing = Fraction(v1[0]) + y1diff * dxdy;
      drawStart = crossing < 1.0f && crossing > 0.0f;
    }
    bool drawEnd;
    if (std::fabs(x2diff) + std::fabs(y2diff) < 0.5f) {
      drawEnd = false;
    } else if (NotNegative(-y2diff) != NotNegative(dy)) {
      drawEnd = false;
    } else if (NotNegative(x2diff) == NotNegative(-dx)) {
      drawEnd = true;
    } else {
      const float crossing = Fraction(v2[0]) + y2diff * dxdy;
      drawEnd = crossing < 1.0f && crossing >= 0.0f;
    }
    const bool willDrawStart = NotNegative(y1diff) == NotNegative(dy);
    const bool willDrawEnd = NotNegative(-y2diff) == NotNegative(dy) || y2diff == 0.0f;
    if (dy > 0.0f) {
      const float* swap = v1;
      v1 = v2;
      v2 = swap;
      dx = -dx;
      dy = -dy;
      if (willDrawStart != drawStart) {
        yOffsetEnd = static_cast<float>(-static_cast<double>(y1diff) + 0.5);
        xOffsetEnd = yOffsetEnd * dxdy;
      }
      if (willDrawEnd != drawEnd) {
        yOffset = static_cast<float>(-static_cast<double>(y2diff) + 0.5);
        xOffset = yOffset * dxdy;
      }
    } else {
      if (willDrawStart != drawStart) {
        yOffset = static_cast<float>(-static_cast<double>(y1diff) - 0.5);
        xOffset = yOffset * dxdy;
      }
      if (willDrawEnd != drawEnd) {
        yOffsetEnd = static_cast<float>(-static_cast<double>(y2diff) - 0.5);
        xOffsetEnd = yOffsetEnd * dxdy;
      }
    }
    x[0] = Snap(v1[0] + xOffset - kPixelCentre) - kLineHalfWidth;
    x[1] = Snap(v2[0] + xOffsetEnd - kPixelCentre) - kLineHalfWidth;
    x[2] = x[1] + 2 * kLineHalfWidth;
    x[3] = x[0] + 2 * kLineHalfWidth;
    y[0] = Snap(v1[1] + yOffset - kPixelCentre);
    y[1] = Snap(v2[1] + yOffsetEnd - kPixelCentre);
    y[2] = y[1];
    y[3] = y[0];
  }
  return true;
}

// The texel column a pixel centre samples, before wrapping.
int64_t TexelColumn(const RasterRectPlace& place, int32_t px, int32_t width) {
  const double u = place.uL + (px + 0.5 - place.wx0) * place.du;
  return static_cast<int64_t>(std::floor(u * width));
}

int32_t Wrap(int64_t i, int32_t size) {
  if (i >= 0 && i < size) return static_cast<int32_t>(i);  // within one turn: every row drawn
  const int64_t m = i % size;
  return static_cast<int32_t>(m < 0 ? m + size : m);
}

}  // namespace

RasterPlaced PlaceOnAxis(float position, float size) {
  return Place(position, size);
}

bool PlaceLine(const RasterTarget& target, float x0, float y0, float x1, float y1,
               RasterQuad* quad) {
  const float width = static_cast<float>(target.image.width);
  const float height = static_cast<float>(target.image.height);
  LineEnd a = PlaceEnd(x0, y0, width, height);
  LineEnd b = PlaceEnd(x1, y1, width, height);
  return CutLine(&a, &b, width, height) && CornersBetween(a.window, b.window, quad);
}

RasterEdge EdgeOf(const RasterQuad& quad, int32_t i) {
  return MakeEdge(quad, i);
}

RasterBox QuadPixels(const RasterQuad& quad, const RasterBox& box) {
  return PixelsOf(quad, box);
}

void FillQuad(const RasterTarget& target, const RasterQuad& quad, uint32_t colour,
              RasterBlend blend) {
  const RasterBox pixels = PixelsOf(quad, target.box);
  if (pixels.left >= pixels.right || pixels.top >= pixels.bottom) return;
  // Each edge bounds the pixels inside from one side: a level edge the rows, an upright one
  // the columns, a sloped one the columns of each row, found exactly row after row.
  int64_t top = pixels.top;
  int64_t bottom = pixels.bottom;
  int64_t left = pixels.left;
  int64_t right = pixels.right;
  int32_t slopedEdges[4];  // by number: made again below rather than copied
  int32_t slopes = 0;
  for (int32_t i = 0; i < 4; ++i) {
    const RasterEdge edge = MakeEdge(quad, i);
    if (edge.dcdx == 0) {
      // c + dcdy * py > 0.
      if (edge.dcdy > 0)
        top = std::max(top, FloorDivide(-edge.c, edge.dcdy) + 1);
      else if (edge.dcdy < 0)
        bottom = std::min(bottom, -FloorDivide(-edge.c, -edge.dcdy));
      else if (edge.c <= 0)
        return;
    } else if (edge.dcdy == 0) {
      const ColumnBound bound = ColumnBoundOf(edge.dcdx, -edge.c);
      left = std::max(left, bound.from);
      right = std::min(right, bound.to);
    } else {
      slopedEdges[slopes++] = i;
    }
  }
  if (left >= right || top >= bottom) return;
  WalkedBound sloped[4];
  for (int32_t i = 0; i < slopes; ++i)
    sloped[i] = WalkedBoundOf(MakeEdge(quad, slopedEdges[i]), top, left, right);
  const SolidColour solid = PrepareSolid(colour, blend);
  if (slopes == 2 && OnePixelARow(MakeEdge(quad, slopedEdges[0]), MakeEdge(quad, slopedEdges[1]))) {
    // A steep line: its two sides a pixel apart along every row, so one of them finds the
    // pixel, inside the other exactly where 0 < f <= the side's step along the row.
    WalkedBound& side = sloped[0];
    ForSolid(solid, [&](auto run) {
      for (int64_t py = top; py < bottom; ++py) {
        if (py > top) {
          side.NextRow();
          side.Settle();
        }
        const int64_t step = side.limitsFrom ? side.columnStep : -side.columnStep;
        const int64_t f = side.limitsFrom ? side.f : side.f - side.columnStep;
        const int64_t px = side.limitsFrom ? side.px : side.px - 1;
        if (f > 0 && f <= step && px >= left && px < right)
          run(target.image.pixels + py * target.image.rowPixels + px, 1);
      }
    });
    return;
  }
  ForSolid(solid, [&](auto run) {
    for (int64_t py = top; py < bottom; ++py) {
      int64_t from = left;
      int64_t to = right;
      for (int32_t i = 0; i < slopes; ++i) {
        WalkedBound& bound = sloped[i];
        if (py > top) {
          bound.NextRow();
          bound.Settle();
        }
        if (bound.limitsFrom)
          from = std::max(from, bound.px);
        else
          to = std::min(to, bound.px);
      }
      if (from < to)
        run(target.image.pixels + py * target.image.rowPixels + from,
            static_cast<int32_t>(to - from));
    }
  });
}

bool PlaceRect(const RasterTarget& target, float x0, float y0, float x1, float y1, float uL,
               float vT, float uR, float vB, RasterRectPlace* place) {
  const float width = static_cast<float>(target.image.width);
  const float height = static_cast<float>(target.image.height);
  const float wx0 = Place(x0, width).window;
  const float wx1 = Place(x1, width).window;
  const float wy0 = Place(y0, height).window;
  const float wy1 = Place(y1, height).window;
  const int32_t sx0 = SnapCorner(wx0 - kPixelCentre);
  const int32_t sx1 = SnapCorner(wx1 - kPixelCentre);
  const int32_t sy0 = SnapCorner(wy0 - kPixelCentre);
  const int32_t sy1 = SnapCorner(wy1 - kPixelCentre);
  if (sx0 == sx1 || sy0 == sy1 || (sx1 > sx0) != (sy1 > sy0)) return false;
  const bool forward = sx1 > sx0;
  const int32_t lowX = forward ? sx0 : sx1;
  const int32_t highX = forward ? sx1 : sx0;
  const int32_t lowY = forward ? sy0 : sy1;
  const int32_t highY = forward ? sy1 : sy0;
  const RasterBox& box = target.box;
  int32_t left = (lowX + kSubpixelOne - 1) >> kSubpixelBits;
  int32_t right = (highX + kSubpixelOne - 1) >> kSubpixelBits;
  int32_t top = (lowY + kSubpixelOne - 1) >> kSubpixelBits;
  int32_t bottom = (highY + kSubpixelOne - 1) >> kSubpixelBits;
  left = left > box.left ? left : box.left;
  top = top > box.top ? top : box.top;
  right = right < box.right ? right : box.right;
  bottom = bottom < box.bottom ? bottom : box.bottom;
  if (left >= right || top >= bottom) return false;
  place->pixels = RasterBox{left, top, right, bottom};
  place->uL = uL;
  place->vT = vT;
  place->wx0 = wx0;  // pixel centres of the image
  place->wy0 = wy0;
  // Texel coordinates at pixel centres, along each axis.
  place->du = (static_cast<double>(uR) - uL) / (static_cast<double>(wx1) - wx0);
  place->dv = (static_cast<double>(vB) - vT) / (static_cast<double>(wy1) - wy0);
  return true;
}

void FillRect(const RasterTarget& target, const RasterRectPlace& place, uint32_t colour,
              const RasterImage* texture, RasterBlend blend) {
  const int32_t left = place.pixels.left;
  const int32_t count = place.pixels.right - left;
  if (texture == nullptr) {
    ForSolid(PrepareSolid(colour, blend), [&](auto run) {
      for (int32_t py = place.pixels.top; py < place.pixels.bottom; ++py)
        run(target.image.pixels + static_cast<int64_t>(py) * target.image.rowPixels + left, count);
    });
    return;
  }
  const int32_t texWidth = texture->width;
  const int64_t first = TexelColumn(place, left, texWidth);
  // Texel for pixel within one turn of the texture, every row reads its texels one after the
  // other from the same column on: the canvas, the strip, glyphs and the banner.
  const bool consecutive =
      place.du * texWidth == 1.0 && first >= 0 && first + count <= texWidth &&
      TexelColumn(place, place.pixels.right - 1, texWidth) == first + count - 1;
  for (int32_t py = place.pixels.top; py < place.pixels.bottom; ++py) {
    uint32_t* row = target.image.pixels + static_cast<int64_t>(py) * target.image.rowPixels + left;
    const double v = place.vT + (py + 0.5 - place.wy0) * place.dv;
    const int32_t ty = Wrap(static_cast<int64_t>(std::floor(v * texture->height)), texture->height);
    const uint32_t* texRow = texture->pixels + static_cast<int64_t>(ty) * texture->rowPixels;
    if (consecutive) {
      TexelRun(row, texRow + first, count, colour, blend);
      continue;
    }
    // Otherwise each pixel's texel looked up on its own, a stretch of the row at a time.
    constexpr int32_t kStretch = 256;
    uint32_t texels[kStretch];
    for (int32_t done = 0; done < count; done += kStretch) {
      const int32_t n = std::min(kStretch, count - done);
      for (int32_t i = 0; i < n; ++i)
        texels[i] = texRow[Wrap(TexelColumn(place, left + done + i, texWidth), texWidth)];
      TexelRun(row + done, texels, n, colour, blend);
    }
  }
}

void FillBox(const RasterTarget& target, uint32_t colour) {
  const int32_t count = target.box.right - target.box.left;
  for (int32_t py = target.box.top; py < target.box.bottom; ++py)
    FillRun(
        target.image.pixels + static_cast<int64_t>(py) * target.image.rowPixels + target.box.left,
        count, colour);
}

}  // namespace tolv
