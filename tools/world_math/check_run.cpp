/*
 * Runs the world's functions over an indexed set of arguments on several threads and counts where
 * their bits differ from the expected ones. Workers claim chunks of indices from one atomic
 * counter, so a slow chunk does not hold up the others. In RunCheck each argument goes to the
 * quick screen first, if enabled, and to MPFR when that cannot decide. Each worker fills its own
 * counts, which are summed after the joins.
 */
#include "tools/world_math/check_run.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "shape/world_math.h"

namespace tolv {

namespace {

constexpr uint64_t kChunk = 1 << 16;
constexpr uint64_t kMaxFailuresShown = 200;

// One record takes two fprintf calls, so without the lock records from different threads could
// mix.
std::mutex outputLock;

void Report(FILE* file, MathFunction f, Argument a, float ours, float exact) {
  if (file == nullptr) return;
  std::lock_guard<std::mutex> hold(outputLock);
  if (f == MathFunction::Atan2) {
    std::fprintf(file, "%s %a %a", FunctionName(f), static_cast<double>(a.y),
                 static_cast<double>(a.x));
  } else {
    std::fprintf(file, "%s %a", FunctionName(f), static_cast<double>(a.x));
  }
  std::fprintf(file, " %a %a\n", static_cast<double>(ours), static_cast<double>(exact));
}

}  // namespace

// Needs at least one thread: with 0 no worker starts and the counts come back zero. make is called
// from several threads at once. In the totals, checked equals screened plus settled.
CheckCounts RunCheck(const CheckOptions& options, uint64_t count,
                     const std::function<bool(uint64_t, Argument*)>& make) {
  std::atomic<uint64_t> next{0};
  std::vector<CheckCounts> perThread(static_cast<size_t>(options.threads));
  auto work = [&](CheckCounts* counts) {
    for (;;) {
      const uint64_t begin = next.fetch_add(kChunk);
      if (begin >= count) {
        ReleaseOracle();
        return;
      }
      // The last chunk is cut to count: 100000 arguments give 0..65535 and 65536..99999.
      const uint64_t end = begin + kChunk < count ? begin + kChunk : count;
      for (uint64_t i = begin; i < end; ++i) {
        Argument a;
        if (!make(i, &a)) continue;
        ++counts->checked;
        const float ours = WorldValue(options.function, a.y, a.x);
        if (options.screen && ScreenSettles(options.function, a.y, a.x, ours)) {
          ++counts->screened;
          continue;
        }
        const float exact = ExactValue(options.function, a.y, a.x);
        ++counts->settled;
        // Logged even when the result is right. The screen refuses non-finite arguments outright,
        // so they are kept out of the hard cases.
        if (options.screen && std::isfinite(a.x) && std::isfinite(a.y)) Report(options.hardCases, options.function, a, ours, exact);
        if (!SameFloat(ours, exact)) {
          // The limit applies to the thread's own count, so 4 threads can write up to 800 lines;
          // wrong goes on counting past it.
          if (counts->wrong++ < kMaxFailuresShown) Report(options.failures, options.function, a, ours, exact);
        }
      }
    }
  };
  std::vector<std::thread> threads;
  // perThread has its full size before this, so the pointers given to the threads stay valid.
  for (auto& counts : perThread) threads.emplace_back(work, &counts);
  for (auto& t : threads) t.join();
  CheckCounts total;
  for (const auto& c : perThread) {
    total.checked += c.checked;
    total.screened += c.screened;
    total.settled += c.settled;
    total.wrong += c.wrong;
  }
  return total;
}

void PrintCounts(const char* what, const CheckCounts& counts, double seconds) {
  std::printf("%s: %llu checked, %llu settled by the screen, %llu by MPFR, %llu wrong, %.1f s\n",
              what, static_cast<unsigned long long>(counts.checked),
              static_cast<unsigned long long>(counts.screened),
              static_cast<unsigned long long>(counts.settled),
              static_cast<unsigned long long>(counts.wrong), seconds);
  std::fflush(stdout);
}

uint64_t CountCosSinDifferences(int threads) {
  std::atomic<uint64_t> next{0};
  std::atomic<uint64_t> differ{0};
  constexpr uint64_t kAll = uint64_t{1} << 32;
  auto work = [&] {
    for (;;) {
      const uint64_t begin = next.fetch_add(kChunk);
      if (begin >= kAll) return;
      uint64_t found = 0;
      // No cut is needed here, as 2^32 is a multiple of the chunk size.
      for (uint64_t i = begin; i < begin + kChunk; ++i) {
        const float x = std::bit_cast<float>(static_cast<uint32_t>(i));
        float c;
        float s;
        WorldCosSin(x, &c, &s);
        if (!SameFloat(c, WorldCos(x)) || !SameFloat(s, WorldSin(x))) ++found;
      }
      differ += found;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  return differ;
}

}  // namespace tolv
