#pragma once

namespace tolv {

// The exact answers the world's sine, cosine and arc tangent are held to: MPFR's correctly
// rounded results at float precision and range (subnormals included), and a quick screen
// that settles most arguments without MPFR.

enum class MathFunction { Sin, Cos, Atan2 };

const char* FunctionName(MathFunction f);

// The world's own function (x ignored for sin and cos).
float WorldValue(MathFunction f, float y, float x);

// The float nearest to the exact value, from MPFR. Non-finite arguments give the C
// library's answer, which the world must return too.
float ExactValue(MathFunction f, float y, float x);

// True when the C library's double result (accurate to far better than 2^-45) shows that
// `ours` is the nearest float: every value within 2^-45 of that result rounds to it. False
// means undecided, not wrong: MPFR must settle it (always so for a non-finite argument,
// whose answer is the C library's).
bool ScreenSettles(MathFunction f, float y, float x, float ours);

// Frees the calling thread's MPFR caches; each checking thread calls it as it ends.
void ReleaseOracle();

// The same float, or both NaN.
bool SameFloat(float a, float b);

}  // namespace tolv
