#pragma once

#include <bit>
#include <cstdint>

#include "shape/world_math_dd.h"

namespace tolv {

// Rounding a value worked out in double or double-double to the float nearest to it.

// The float next to f (finite) toward larger values when up, else toward smaller ones.
inline float NextFloat(float f, bool up) {
  if (f == 0.0f) return std::bit_cast<float>(uint32_t{1}) * (up ? 1.0f : -1.0f);
  const uint32_t bits = std::bit_cast<uint32_t>(f);
  return std::bit_cast<float>((f > 0.0f) == up ? bits + 1 : bits - 1);
}

// The float nearest to v.hi + v.lo, for a normalised pair (|lo| at most half a unit of
// hi's last place). Rounding hi alone is right unless hi lies exactly halfway between two
// floats; then lo says on which side the value lies.
inline float RoundToFloat(Dd v) {
  const float f = static_cast<float>(v.hi);
  const double fd = f;
  if (fd == v.hi || v.lo == 0.0) return f;
  const float g = NextFloat(f, v.hi > fd);
  const double halfway = (fd + static_cast<double>(g)) * 0.5;
  if (v.hi != halfway) return f;
  return (v.lo > 0.0) == (g > f) ? g : f;
}

// True, with the float in *out, when every value within d's error bound (a relative
// error of at most 2^-47) rounds to the same float; false when the value may lie on
// either side of a halfway point and must be worked out more closely.
inline bool RoundIfSure(double d, float* out) {
  const double e = (d < 0.0 ? -d : d) * 0x1p-47;
  const float low = static_cast<float>(d - e);
  const float high = static_cast<float>(d + e);
  *out = low;
  return low == high;
}

}  // namespace tolv
