#pragma once

#include <chrono>

namespace tolv {

// Wall-clock seconds spent in work(); the benchmarks time only the call under study and
// leave the resetting of the position outside.
template <class Work>
double SecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(end - start).count();
}

}  // namespace tolv
