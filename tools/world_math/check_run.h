#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

#include "tools/world_math/oracle.h"

namespace tolv {

// A run of the world's functions against the exact answers, spread over threads.

struct Argument {
  float y;  // atan2 only
  float x;
};

struct CheckCounts {
  uint64_t checked = 0;
  uint64_t screened = 0;  // settled by the quick screen
  uint64_t settled = 0;   // settled by MPFR
  uint64_t wrong = 0;
};

struct CheckOptions {
  MathFunction function;
  bool screen;         // false: every argument goes to MPFR
  FILE* hardCases;     // the arguments the screen could not settle, or nullptr
  FILE* failures;      // the wrong results (at most a few hundred), or nullptr
  int threads;
};

// Checks the arguments make(0) .. make(count - 1); make returns false to skip one.
CheckCounts RunCheck(const CheckOptions& options, uint64_t count,
                     const std::function<bool(uint64_t, Argument*)>& make);

void PrintCounts(const char* what, const CheckCounts& counts, double seconds);

// The floats for which WorldCosSin does not give WorldCos's and WorldSin's bits, of all 2^32.
uint64_t CountCosSinDifferences(int threads);

}  // namespace tolv
