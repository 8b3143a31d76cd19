/*
 * Supplies the arguments, as pairs of y and x, on which sin, cos and atan2 are tried; a function
 * of one argument takes x and leaves y zero. The generators keep no state: each pair follows from
 * its index, and a seed where there is one, so a single case can be repeated alone or in any
 * order. A false result means that the index has no pair and the argument was left untouched. Two
 * readers take their arguments from text instead: differences of positions in game records, and
 * listed cases.
 */
#include "tools/world_math/arguments.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tolv {

namespace {

uint64_t Mix(uint64_t z) {  // splitmix64's finaliser
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Jumps straight to the i-th state instead of stepping there. The seed is mixed first, so nearby
// seeds start far apart.
uint64_t Random(uint64_t seed, uint64_t i) {
  return Mix(Mix(seed) + i * 0x9E3779B97F4A7C15ull);
}

float FromBits(uint32_t bits) {
  return std::bit_cast<float>(bits);
}

// A float of the given sign bit and biased exponent (0: subnormal) with random mantissa.
float WithExponent(uint32_t sign, uint32_t exponent, uint64_t random) {
  // Needs sign 0 or 1 and exponent 0 to 255; a larger exponent would spill into the sign bit.
  return FromBits((sign << 31) | (exponent << 23) | static_cast<uint32_t>(random & 0x7FFFFF));
}

}  // namespace

// Indices 0 to 2^32 - 1 give each bit pattern once, NaNs and infinities included; beyond that the
// cast wraps round.
bool EveryFloat(uint64_t i, Argument* a) {
  *a = Argument{0.0f, FromBits(static_cast<uint32_t>(i))};
  return true;
}

float RandomBitsFloat(uint64_t seed, uint64_t i) {
  return FromBits(static_cast<uint32_t>(Random(seed, i)));
}

bool RandomAngle(uint64_t seed, uint64_t i, Argument* a) {
  const uint64_t r = Random(seed, i);
  if (i % 2 == 0) {
    *a = Argument{0.0f, FromBits(static_cast<uint32_t>(r))};
  } else {
    // The top 53 bits fit a double exactly. A half, for example, becomes 0.5 * 512 - 256 = 0.
    const double unit = static_cast<double>(r >> 11) * 0x1p-53;  // 0 <= unit < 1
    *a = Argument{0.0f, static_cast<float>(unit * 512.0 - 256.0)};
  }
  return true;
}

bool RandomPair(uint64_t seed, uint64_t i, Argument* a) {
  const uint64_t r = Random(seed, i);
  if (i % 2 == 0) {
    *a = Argument{FromBits(static_cast<uint32_t>(r >> 32)), FromBits(static_cast<uint32_t>(r))};
    return true;
  }
  const uint64_t s = Random(seed ^ 0x5851F42D4C957F2Dull, i);
  const uint32_t ex = 1 + static_cast<uint32_t>(s % 254);
  // From -24 to 24, so the exponents differ by at most a float's 24 bits of precision. With ex = 3
  // and a spread of -10, ey is -7 and the index is given up.
  const int spread = static_cast<int>((s >> 8) % 49) - 24;
  const int ey = static_cast<int>(ex) + spread;
  if (ey < 1 || ey > 254) return false;
  *a = Argument{WithExponent(static_cast<uint32_t>(s >> 20) & 1, static_cast<uint32_t>(ey), r >> 32),
                WithExponent(static_cast<uint32_t>(s >> 21) & 1, ex, r)};
  return true;
}

bool HardPair(uint64_t i, Argument* a) {
  constexpr int kKinds = 8;
  const uint64_t r = Random(0x48617264ull, i);
  // Two random bits: the low one signs f, the high one g or the second value. At 2, f is positive
  // and g negative.
  const uint32_t sign = static_cast<uint32_t>(r >> 62);
  const uint32_t exponent = static_cast<uint32_t>((r >> 40) % 256);  // 255: inf/NaN
  const float f = WithExponent(sign & 1, exponent, r);
  // The remainder stops at 254, so g is always finite, while f may be infinite or NaN.
  const float g = WithExponent(sign >> 1, static_cast<uint32_t>((r >> 48) % 255), r >> 23);
  const float specials[] = {0.0f, -0.0f, INFINITY, -INFINITY, NAN, FromBits(1), FromBits(0x80000001u),
                            FLT_MIN, FLT_MAX, -FLT_MAX, 1.0f, -1.0f};
  const int nSpecials = sizeof specials / sizeof specials[0];
  const uint32_t fb = std::bit_cast<uint32_t>(f);
  const int32_t ulps = static_cast<int32_t>((r >> 8) % 17) - 8;
  switch (i % kKinds) {
    case 0: *a = Argument{f, (sign & 2) ? -std::fabs(f) : std::fabs(f)}; break;  // |y| = |x|
    // Adding to the bits steps to neighbouring floats: 1.0 is 0x3F800000, and -1 ulp gives
    // 0x3F7FFFFF. A negative count works through unsigned wrap-around.
    case 1: *a = Argument{FromBits(fb + static_cast<uint32_t>(ulps)), f}; break;  // near it
    case 2: *a = Argument{specials[(r >> 4) % nSpecials], f}; break;              // y on an axis
    case 3: *a = Argument{f, specials[(r >> 4) % nSpecials]}; break;              // x on an axis
    case 4: *a = Argument{WithExponent(sign & 1, 0, r), g}; break;                // subnormal y
    case 5: *a = Argument{g, WithExponent(sign & 1, 0, r)}; break;                // subnormal x
    case 6: *a = Argument{f, (sign & 2) ? -1.0f : 1.0f}; break;                   // atan(y)
    default: *a = Argument{WithExponent(sign & 1, 254, r), g}; break;             // huge y
  }
  return true;
}

std::vector<Argument> GameHeadings(FILE* in) {
  std::vector<Argument> headings;
  std::vector<char> line(1 << 20);
  struct Body {
    int index, kind;
    float x, y;
  };
  std::vector<Body> bodies;
  while (std::fgets(line.data(), static_cast<int>(line.size()), in) != nullptr) {
    const char* p = line.data();
    // The search resumes after each list of rocks, so one line may hold several players.
    while ((p = std::strstr(p, "\"player\":")) != nullptr) {
      const int player = std::atoi(p + 9);
      const char* rocks = std::strstr(p, "\"rocks\":[");
      if (rocks == nullptr) break;
      // Both markers are nine characters long, hence the 9 here and above.
      p = rocks + 9;
      bodies.clear();
      while (*p == '[') {
        char* end = nullptr;
        Body b;
        b.index = static_cast<int>(std::strtol(p + 1, &end, 10));
        b.kind = static_cast<int>(std::strtol(end + 1, &end, 10));
        b.x = std::strtof(end + 1, &end);
        b.y = std::strtof(end + 1, &end);
        bodies.push_back(b);
        // Skips whatever fields follow the first four, up to the closing bracket.
        p = std::strchr(end, ']') + 1;
        if (*p == ',') ++p;
      }
      for (const Body& piece : bodies) {
        if (piece.index != player) continue;
        for (const Body& target : bodies) {
          // Only bodies of odd kind are targets. For player 0, [0,0,10,20] and [1,1,13,24] give y
          // = 4, x = 3.
          if ((target.kind & 1) == 0 || target.index == player) continue;
          headings.push_back(Argument{target.y - piece.y, target.x - piece.x});
        }
      }
    }
  }
  return headings;
}

std::vector<ListedCase> ReadCases(FILE* in) {
  std::vector<ListedCase> cases;
  char name[16];
  double y, x;
  char line[256];
  while (std::fgets(line, sizeof line, in) != nullptr) {
    // A blank line yields no name and is skipped like a # line. The width 15 leaves room for the
    // terminator.
    if (line[0] == '#' || std::sscanf(line, "%15s", name) != 1) continue;
    // %la reads hexadecimal floats, which carry the exact bits: "atan2 0x1p0 0x1p1" gives y = 1, x
    // = 2. Lines that match no branch are passed over silently.
    if (std::strcmp(name, "atan2") == 0 && std::sscanf(line, "%*s %la %la", &y, &x) == 2) {
      cases.push_back({MathFunction::Atan2, {static_cast<float>(y), static_cast<float>(x)}});
    } else if (std::sscanf(line, "%*s %la", &x) == 1 && std::strcmp(name, "sin") == 0) {
      cases.push_back({MathFunction::Sin, {0.0f, static_cast<float>(x)}});
    } else if (std::sscanf(line, "%*s %la", &x) == 1 && std::strcmp(name, "cos") == 0) {
      cases.push_back({MathFunction::Cos, {0.0f, static_cast<float>(x)}});
    }
  }
  return cases;
}

}  // namespace tolv
