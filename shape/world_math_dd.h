#pragma once

#include <bit>
#include <cstdint>

namespace tolv {

// Double-double arithmetic for the world's sine, cosine and arc tangent: a value held as
// an unevaluated sum hi + lo of two doubles, about 106 bits. Only +, - and x of doubles,
// each rounded once (the build forbids fusing them), so every IEEE machine gets the same
// bits.
struct Dd {
  double hi;
  double lo;
};

// a + b exactly, when |a| >= |b| or a is 0.
inline Dd FastTwoSum(double a, double b) {
  const double s = a + b;
  return Dd{s, b - (s - a)};
}

// a + b exactly, whatever their sizes.
inline Dd TwoSum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  const double aPart = s - bPart;
  return Dd{s, (a - aPart) + (b - bPart)};
}

// a = hi + lo with hi holding a's top 26 bits, so products of halves are exact.
inline Dd Split(double a) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double t = kSplitter * a;
  const double hi = t - (t - a);
  return Dd{hi, a - hi};
}

// a x b exactly (Dekker's product).
inline Dd TwoProduct(double a, double b) {
  const double p = a * b;
  const Dd as = Split(a);
  const Dd bs = Split(b);
  const double error = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return Dd{p, error};
}

inline Dd DdAdd(Dd a, Dd b) {
  Dd s = TwoSum(a.hi, b.hi);
  const Dd t = TwoSum(a.lo, b.lo);
  s = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(s.hi, s.lo + t.lo);
}

inline Dd DdNegate(Dd a) {
  return Dd{-a.hi, -a.lo};
}

inline Dd DdSub(Dd a, Dd b) {
  return DdAdd(a, DdNegate(b));
}

inline Dd DdMul(Dd a, Dd b) {
  const Dd p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / b: the double quotient, then two corrections from the exact remainders.
inline Dd DdDiv(Dd a, Dd b) {
  const double q1 = a.hi / b.hi;
  Dd r = DdSub(a, DdMul(b, Dd{q1, 0.0}));
  const double q2 = r.hi / b.hi;
  r = DdSub(r, DdMul(b, Dd{q2, 0.0}));
  const double q3 = r.hi / b.hi;
  return DdAdd(FastTwoSum(q1, q2), Dd{q3, 0.0});
}

// 2^k as a double, for -1022 <= k <= 1023.
inline double PowerOfTwo(int k) {
  return std::bit_cast<double>(static_cast<uint64_t>(1023 + k) << 52);
}

}  // namespace tolv
