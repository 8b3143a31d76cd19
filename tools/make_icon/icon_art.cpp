/*
 * Draws the icon from one list of shapes, either as pixels of a chosen size or as SVG text.
 * Compose fills the list back to front, in units whose y axis points down. DrawIcon takes a grid
 * of samples in each pixel, and Sample blends the shapes in list order, testing filled ones with
 * Inside and lines with DistanceToOutline. WriteIconSvg writes the same list as polygons. Both
 * outputs share Compose and kGlow, so a change to either of these alters both.
 */
#include "tools/make_icon/icon_art.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tolv {

namespace {

struct Point {
  float x, y;
};

// RoundedSquare uses all 40, four arcs of 10 points, so raise this before giving its arcs more
// steps.
constexpr int kMaxCorners = 40;

// A closed outline, filled or drawn as a glowing line.
struct Shape {
  Point corner[kMaxCorners];
  int corners;
  uint32_t colour;  // 0xAARRGGBB
  float lineWidth;  // 0 fills the outline
};

// The glow around a line, as in the game: wider copies at lower alpha under the line.
struct GlowLayer {
  float widthFactor;
  uint8_t alpha;
};
constexpr GlowLayer kGlow[] = {{3.0f, 0x30}, {2.0f, 0x60}, {1.0f, 0xFF}};

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kPanelGreen = 0xFF002F00u;  // 0x2F00FF00 over black
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kPlayerYellow = 0xFFFFFF00u;
constexpr uint32_t kTargetRed = 0xFFFF0000u;

constexpr float kPi = 3.14159265f;

Shape RoundedSquare(float lo, float hi, float radius, uint32_t colour) {
  Shape s{};
  // The order must match the angles below: upper right, lower right, lower left, upper left.
  const Point centres[4] = {{hi - radius, lo + radius}, {hi - radius, hi - radius},
                            {lo + radius, hi - radius}, {lo + radius, lo + radius}};
  constexpr int kSteps = 9;
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= kSteps; ++i) {
      // Arc c sweeps the quarter turn from (c - 1) * 90 degrees, both ends included, and the
      // straight sides arise between one arc's end and the next one's start. For the square from 8
      // to 248 with radius 36, the first point is (212, 8).
      float angle = (c - 1 + static_cast<float>(i) / kSteps) * kPi / 2;
      s.corner[s.corners++] = {centres[c].x + radius * std::cos(angle),
                               centres[c].y + radius * std::sin(angle)};
    }
  }
  s.colour = colour;
  return s;
}

Shape Polygon(std::initializer_list<Point> corners, uint32_t colour, float lineWidth) {
  Shape s{};
  for (Point p : corners) s.corner[s.corners++] = p;
  s.colour = colour;
  s.lineWidth = lineWidth;
  return s;
}

// turn is the angle of the first corner in radians. With y pointing down, a positive turn is
// clockwise.
Shape Regular(Point centre, float radius, int sides, float turn, uint32_t colour,
              float lineWidth) {
  Shape s{};
  for (int i = 0; i < sides; ++i) {
    float angle = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    s.corner[s.corners++] = {centre.x + radius * std::cos(angle),
                             centre.y + radius * std::sin(angle)};
  }
  s.colour = colour;
  s.lineWidth = lineWidth;
  return s;
}

// Must equal the number of entries Compose fills, since the drawing loops visit that many.
constexpr int kShapeCount = 6;

// Back to front.
void Compose(Shape* shapes) {
  shapes[0] = RoundedSquare(8, 248, 36, kBlack);
  shapes[1] = Polygon({{32, 32}, {224, 32}, {224, 224}, {32, 224}}, kPanelGreen, 0);
  shapes[2] = Polygon({{32, 32}, {224, 32}, {224, 224}, {32, 224}}, kWhite, 7);
  // The triangle heads for the target at the upper right.
  shapes[3] = Polygon({{124, 132}, {62, 164}, {92, 194}}, kPlayerYellow, 8);
  shapes[4] = Regular({172, 84}, 30, 5, -0.3f, kTargetRed, 8);
  shapes[5] = Polygon({{160, 168}, {192, 160}, {198, 190}, {170, 198}}, kWhite, 6);
}

// Counts the edges crossed by a ray going right from p; an odd count means inside. For (100, 100)
// in the panel square only the edge at x = 224 lies to the right, so the point is inside.
bool Inside(const Shape& s, Point p) {
  bool inside = false;
  for (int i = 0, j = s.corners - 1; i < s.corners; j = i++) {
    Point a = s.corner[i], b = s.corner[j];
    // The strict comparison on both ends counts a corner at the ray's height once where the
    // outline passes through it. It also skips horizontal edges, so the division never meets a
    // zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

float DistanceToOutline(const Shape& s, Point p) {
  float best = 1e30f;
  for (int i = 0, j = s.corners - 1; i < s.corners; j = i++) {
    Point a = s.corner[j], b = s.corner[i];
    float dx = b.x - a.x, dy = b.y - a.y;
    // t is where p projects onto the edge, 0 at a and 1 at b, and the clamp makes the nearer end
    // count beyond them. Neighbouring corners must differ, or the divisor is zero.
    float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0f, 1.0f);
    float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    best = std::min(best, ex * ex + ey * ey);
  }
  return std::sqrt(best);
}

struct Colour {
  float r, g, b, a;  // premultiplied
};

// Blends a colour over what is there, with alpha scaling the colour's own alpha. A layer of alpha
// 0x30 in red over opaque black gives red 48 / 255, about 0.19, and leaves the total alpha at 1.
void Over(Colour* under, uint32_t argb, float alpha) {
  float a = alpha * static_cast<float>(argb >> 24) / 255.0f;
  under->r = under->r * (1 - a) + a * static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
  under->g = under->g * (1 - a) + a * static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
  under->b = under->b * (1 - a) + a * static_cast<float>(argb & 0xFF) / 255.0f;
  under->a = under->a * (1 - a) + a;
}

// unitsPerPixel: small icons keep their lines at least a pixel wide.
Colour Sample(const Shape* shapes, Point p, float unitsPerPixel) {
  Colour c{0, 0, 0, 0};
  for (int i = 0; i < kShapeCount; ++i) {
    const Shape& s = shapes[i];
    if (s.lineWidth == 0) {
      if (Inside(s, p)) Over(&c, s.colour, 1);
      continue;
    }
    // At 16 units per pixel a line of 6 units is drawn 16 wide, and its glow layers widen with it.
    float width = std::max(s.lineWidth, unitsPerPixel);
    float distance = DistanceToOutline(s, p);
    for (const GlowLayer& layer : kGlow) {
      // With a width of 8, a point 10 units from the outline is within the first layer's 12 but
      // outside the second's 8, so it gets only the faintest glow.
      if (distance <= width * layer.widthFactor / 2) Over(&c, s.colour, layer.alpha / 255.0f);
    }
  }
  return c;
}

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// pixels must hold side * side values, with side above zero. They are written row by row from the
// top as 0xAARRGGBB, with the colour not premultiplied.
void DrawIcon(int side, uint32_t* pixels) {
  Shape shapes[kShapeCount];
  Compose(shapes);
  constexpr int kGrid = 4;  // samples per pixel along each axis
  const float unitsPerPixel = kIconUnits / static_cast<float>(side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      Colour sum{0, 0, 0, 0};
      for (int sy = 0; sy < kGrid; ++sy) {
        for (int sx = 0; sx < kGrid; ++sx) {
          Point p{(static_cast<float>(x) + (sx + 0.5f) / kGrid) * unitsPerPixel,
                  (static_cast<float>(y) + (sy + 0.5f) / kGrid) * unitsPerPixel};
          Colour c = Sample(shapes, p, unitsPerPixel);
          sum.r += c.r, sum.g += c.g, sum.b += c.b, sum.a += c.a;
        }
      }
      const float n = kGrid * kGrid;
      float a = sum.a / n;
      // Dividing the averaged colour by the averaged alpha undoes the premultiplication. If 8 of
      // 16 samples are opaque white, a is 0.5 and the factor 1 / 8, so the pixel is white at half
      // alpha, not grey. A pixel nothing covers gets 0 and avoids the division.
      float unpremultiply = a > 0 ? 1 / (a * n) : 0;
      pixels[y * side + x] = uint32_t{Byte(a)} << 24 | uint32_t{Byte(sum.r * unpremultiply)} << 16 |
                             uint32_t{Byte(sum.g * unpremultiply)} << 8 |
                             Byte(sum.b * unpremultiply);
    }
  }
}

bool WriteIconSvg(std::FILE* out) {
  Shape shapes[kShapeCount];
  Compose(shapes);
  std::fprintf(out,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
               "viewBox=\"0 0 %.0f %.0f\">\n",
               kIconUnits, kIconUnits, kIconUnits, kIconUnits);
  for (int i = 0; i < kShapeCount; ++i) {
    const Shape& s = shapes[i];
    const int passes = s.lineWidth == 0 ? 1 : static_cast<int>(std::size(kGlow));
    for (int pass = 0; pass < passes; ++pass) {
      std::fprintf(out, "  <polygon points=\"");
      for (int k = 0; k < s.corners; ++k)
        std::fprintf(out, "%s%.2f,%.2f", k > 0 ? " " : "", s.corner[k].x, s.corner[k].y);
      // The alpha byte is dropped, which loses nothing as long as the palette's colours are all
      // opaque.
      const unsigned rgb = s.colour & 0xFFFFFFu;
      if (s.lineWidth == 0) {
        std::fprintf(out, "\" fill=\"#%06x\"/>\n", rgb);
      } else {
        // A line of width 8 gives strokes of 24.0, 16.0 and 8.0 at opacities 0.188, 0.376 and
        // 1.000. Round joins match the pixel version, where the distance to a corner rounds the
        // line there.
        std::fprintf(out,
                     "\" fill=\"none\" stroke=\"#%06x\" stroke-opacity=\"%.3f\" "
                     "stroke-width=\"%.1f\" stroke-linejoin=\"round\"/>\n",
                     rgb, kGlow[pass].alpha / 255.0f, s.lineWidth * kGlow[pass].widthFactor);
      }
    }
  }
  std::fprintf(out, "</svg>\n");
  // The stream's error flag stays set, so one check covers all the writes above. Bytes still
  // buffered can fail later, when the caller flushes or closes the stream.
  return std::ferror(out) == 0;
}

}  // namespace tolv
