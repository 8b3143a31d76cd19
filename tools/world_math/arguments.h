#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/world_math/check_run.h"

namespace tolv {

// Where the checked arguments come from. Each is a pure function of its index (and seed),
// so a run splits over threads in any way and a failure is found again from its index.

// Every float, by its bits.
bool EveryFloat(uint64_t i, Argument* a);

// A float from random bits: every exponent equally likely, NaNs and infinities included.
float RandomBitsFloat(uint64_t seed, uint64_t i);

// sin and cos: random bits for even i, uniform in -256..256 (the game's angles and more)
// for odd i.
bool RandomAngle(uint64_t seed, uint64_t i, Argument* a);

// atan2: random bits for both for even i; for odd i, y and x with exponents at most 24
// apart, where the angle is neither nearly 0 nor nearly a right angle.
bool RandomPair(uint64_t seed, uint64_t i, Argument* a);

// atan2 cases built to be hard: on and near the axes and the diagonals, tiny and huge
// ratios, subnormals, signed zeros, infinities and NaNs.
bool HardPair(uint64_t i, Argument* a);

// atan2 arguments the game itself asks for: from each vessel's piece to every target, at
// every frame of a runner trace read from `in`.
std::vector<Argument> GameHeadings(FILE* in);

// The arguments of a hard-case file ("sin X ...", "cos X ...", "atan2 Y X ...").
struct ListedCase {
  MathFunction function;
  Argument argument;
};
std::vector<ListedCase> ReadCases(FILE* in);

}  // namespace tolv
