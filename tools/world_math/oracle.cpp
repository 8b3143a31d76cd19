/*
 * Computes the world's result for an argument and judges it in two ways, by a cheap
 * double-precision bound and by MPFR. WorldValue's result goes to ScreenSettles, and where that
 * returns false, ExactValue gives the float to compare through SameFloat. The MPFR numbers are
 * kept per thread and reused between calls.
 */
#include "tools/world_math/oracle.h"

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "shape/world_math.h"

namespace tolv {

namespace {

// One thread's MPFR numbers, made once: 24 bits with the float's exponent range.
struct Mpfr {
  mpfr_t y, x, r;
  Mpfr() {
    mpfr_init2(y, 24);
    mpfr_init2(x, 24);
    mpfr_init2(r, 24);
  }
  ~Mpfr() {
    mpfr_clear(y);
    mpfr_clear(x);
    mpfr_clear(r);
  }
};

float LibraryValue(MathFunction f, float y, float x) {
  switch (f) {
    case MathFunction::Sin: return std::sin(x);
    case MathFunction::Cos: return std::cos(x);
    case MathFunction::Atan2: return std::atan2(y, x);
  }
  return 0.0f;
}

}  // namespace

const char* FunctionName(MathFunction f) {
  switch (f) {
    case MathFunction::Sin: return "sin";
    case MathFunction::Cos: return "cos";
    case MathFunction::Atan2: return "atan2";
  }
  return "?";
}

float WorldValue(MathFunction f, float y, float x) {
  switch (f) {
    case MathFunction::Sin: return WorldSin(x);
    case MathFunction::Cos: return WorldCos(x);
    case MathFunction::Atan2: return WorldAtan2(y, x);
  }
  return 0.0f;
}

float ExactValue(MathFunction f, float y, float x) {
  if (!std::isfinite(x) || (f == MathFunction::Atan2 && !std::isfinite(y))) {
    return LibraryValue(f, y, x);
  }
  thread_local Mpfr m;
  // MPFR's significands lie in [1/2, 1), so the least exponent -148 means 2^-149, and 128 keeps
  // values below 2^128.
  mpfr_set_emin(-148);  // float subnormals: 24-bit numbers from 2^-149 up
  mpfr_set_emax(128);
  mpfr_set_flt(m.x, x, MPFR_RNDN);
  int inexact = 0;
  switch (f) {
    case MathFunction::Sin: inexact = mpfr_sin(m.r, m.x, MPFR_RNDN); break;
    case MathFunction::Cos: inexact = mpfr_cos(m.r, m.x, MPFR_RNDN); break;
    case MathFunction::Atan2:
      mpfr_set_flt(m.y, y, MPFR_RNDN);
      inexact = mpfr_atan2(m.r, m.y, m.x, MPFR_RNDN);
      break;
  }
  // A subnormal has fewer than 24 bits, so the result is rounded again; inexact tells which way
  // the first rounding went, so a tie it created is not rounded wrongly.
  mpfr_subnormalize(m.r, inexact, MPFR_RNDN);
  return mpfr_get_flt(m.r, MPFR_RNDN);
}

bool ScreenSettles(MathFunction f, float y, float x, float ours) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(ours)) return false;
  double d = 0.0;
  switch (f) {
    case MathFunction::Sin: d = std::sin(static_cast<double>(x)); break;
    case MathFunction::Cos: d = std::cos(static_cast<double>(x)); break;
    case MathFunction::Atan2: d = std::atan2(static_cast<double>(y), static_cast<double>(x)); break;
  }
  // The bound is relative, with an absolute floor far below the smallest float.
  const double e = std::fabs(d) * 0x1p-45 + 0x1p-200;
  // Rounding is monotonic, so if both ends round to ours, everything between does too. The sign
  // needs its own test because == treats the zeros as equal: for d = -0 the ends round to -0 and
  // +0, and both would match +0.
  return static_cast<float>(d - e) == ours && static_cast<float>(d + e) == ours &&
         std::signbit(static_cast<float>(d)) == std::signbit(ours);
}

void ReleaseOracle() {
  mpfr_free_cache();
}

// Bits are compared so that +0 and -0 differ; NaN payloads are ignored.
bool SameFloat(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace tolv
