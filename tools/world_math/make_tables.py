#!/usr/bin/env python3
"""Writes shape/world_math_tables.cpp: the constants of the world's sine, cosine and arc
tangent, worked out exactly with integers and rounded once to double.

    tools/world_math/make_tables.py > shape/world_math_tables.cpp
"""
from fractions import Fraction
from math import factorial

BITS = 600  # fixed-point fraction bits of every exact value below
ONE = 1 << BITS


def atan_fixed(num, den):
    """atan(num/den) * 2^BITS for 0 <= num/den <= 1/2, by its series."""
    total, n, sign = 0, 0, 1
    x2 = Fraction(num * num, den * den)
    term = Fraction(num, den)
    while True:
        t = (term.numerator * ONE) // (term.denominator * (2 * n + 1))
        if t == 0:
            return total
        total += sign * t
        term *= x2
        sign, n = -sign, n + 1


def pi_fixed():
    # Machin: pi/4 = 4 atan(1/5) - atan(1/239)
    return 4 * (4 * atan_fixed(1, 5) - atan_fixed(1, 239))


PI = pi_fixed()


def atan_of(k):
    """atan(k/16) * 2^BITS, with atan(a) = atan(b) + atan((a - b)/(1 + a b)) to keep
    each series short."""
    if k == 16:
        return PI // 4
    if k <= 8:
        return atan_fixed(k, 16)
    # atan(k/16) = pi/4 - atan((16 - k)/(16 + k))
    return PI // 4 - atan_fixed(16 - k, 16 + k)


def dd(fixed):
    exact = Fraction(fixed, ONE)
    hi = float(exact)
    lo = float(exact - Fraction(hi))
    return hi, lo


def dd_fraction(value):
    hi = float(value)
    lo = float(value - Fraction(hi))
    return hi, lo


def hexf(v):
    return "0.0" if v == 0 else v.hex()


def dd_line(value, comment):
    hi, lo = value
    return f"    {{{hexf(hi)}, {hexf(lo)}}},  // {comment}"


out = []
w = out.append
w("// Written by tools/world_math/make_tables.py from exact integer arithmetic; do not edit.")
w('#include "shape/world_math_tables.h"')
w("")
w("namespace tolv {")
w("")
# 2/pi as bits, most significant first, after one word of zeros for the bits above the point.
two_over_pi = (2 * ONE * ONE // PI)  # 2/pi * 2^BITS
words = [0]
nbits = 32 * (kwords := 11)
bits = two_over_pi >> (BITS - nbits)
for i in range(kwords):
    words.append((bits >> (32 * (kwords - 1 - i))) & 0xFFFFFFFF)
w("const uint32_t kTwoOverPiBits[kTwoOverPiWords] = {")
for i in range(0, len(words), 4):
    w("    " + ", ".join(f"0x{x:08x}u" for x in words[i:i + 4]) + ",")
w("};")
w("")
# pi/2 in three parts for the quick reduction: 33 bits, 33 more, then the rest.
half_pi = Fraction(PI // 2, ONE)


def truncated(v, bits):
    e = 0
    while Fraction(2) ** (e + 1) <= abs(v):
        e += 1
    while Fraction(2) ** e > abs(v):
        e -= 1
    scale = Fraction(2) ** (bits - 1 - e)
    return Fraction(int(v * scale), 1) / scale


p1 = truncated(half_pi, 33)
p2 = truncated(half_pi - p1, 33)
p3 = float(half_pi - p1 - p2)
w(f"const double kHalfPiParts[3] = {{{hexf(float(p1))}, {hexf(float(p2))}, {hexf(p3)}}};")
w(f"const double kTwoOverPi = {hexf(float(Fraction(2 * ONE * ONE // PI, ONE)))};")
w(f"const Dd kHalfPi = {{{hexf(dd(PI // 2)[0])}, {hexf(dd(PI // 2)[1])}}};")
w(f"const Dd kPiDd = {{{hexf(dd(PI)[0])}, {hexf(dd(PI)[1])}}};")
w("")
w("// atan(k/16), k = 0..16")
w("const Dd kAtanSixteenths[17] = {")
for k in range(17):
    w(dd_line(dd(atan_of(k)), f"atan({k}/16)"))
w("};")
w("")
fact = 1
w("// 1/n!, n = 0..kInverseFactorials-1")
w("const Dd kInverseFactorial[kInverseFactorials] = {")
for n in range(30):
    if n > 0:
        fact *= n
    w(dd_line(dd_fraction(Fraction(1, fact)), f"1/{n}!"))
w("};")
w("")
w("// The fast series: sin r = r + r^3 (s[0] + r^2 (s[1] + ...)), s[k] = (-1)^(k+1)/(2k+3)!,")
w("// and cos r = 1 + r^2 (c[0] + r^2 (c[1] + ...)), c[k] = (-1)^(k+1)/(2k+2)!.")
w("const double kSinSeries[kSinTerms] = {")
for k in range(7):
    w(f"    {hexf(float(Fraction((-1) ** (k + 1), factorial(2 * k + 3))))},")
w("};")
w("const double kCosSeries[kCosTerms] = {")
for k in range(8):
    w(f"    {hexf(float(Fraction((-1) ** (k + 1), factorial(2 * k + 2))))},")
w("};")
w("")
w("// 1/(2n+1), n = 0..kInverseOdds-1")
w("const Dd kInverseOdd[kInverseOdds] = {")
for n in range(14):
    w(dd_line(dd_fraction(Fraction(1, 2 * n + 1)), f"1/{2 * n + 1}"))
w("};")
w("")
w("}  // namespace tolv")
print("\n".join(out))
