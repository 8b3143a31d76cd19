// The world's sine, cosine and arc tangent per call, beside the C library's, on the
// arguments the game gives them (headings of a few turns, offsets across the field) and
// on huge ones (a rock that has spun for a long time).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "shape/world_math.h"

namespace tolv {

namespace {

constexpr int kArguments = 4096;

struct Arguments {
  float angle[kArguments];
  float huge[kArguments];
  float dy[kArguments];
  float dx[kArguments];
};

const Arguments& TheArguments() {
  static const Arguments args = [] {
    Arguments a{};
    uint32_t s = 12345;
    auto unit = [&s] {
      s = s * 1664525u + 1013904223u;
      return static_cast<float>(s >> 8) * 0x1p-24f;  // 0 <= unit < 1
    };
    for (int i = 0; i < kArguments; ++i) {
      a.angle[i] = unit() * 25.0f - 12.5f;
      a.huge[i] = (unit() + 1.0f) * 0x1p40f;
      a.dy[i] = unit() * 400.0f - 200.0f;
      a.dx[i] = unit() * 400.0f - 200.0f;
    }
    return a;
  }();
  return args;
}

template <float (*F)(float)>
void BM_Angle(benchmark::State& state, const float* args) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(F(args[i]));
    i = (i + 1) & (kArguments - 1);
  }
}

template <float (*F)(float, float)>
void BM_Pair(benchmark::State& state) {
  const Arguments& a = TheArguments();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(F(a.dy[i], a.dx[i]));
    i = (i + 1) & (kArguments - 1);
  }
}

float LibrarySin(float x) { return std::sin(x); }
float LibraryCos(float x) { return std::cos(x); }
float LibraryAtan2(float y, float x) { return std::atan2(y, x); }

void BM_WorldSin(benchmark::State& s) { BM_Angle<WorldSin>(s, TheArguments().angle); }
void BM_LibrarySin(benchmark::State& s) { BM_Angle<LibrarySin>(s, TheArguments().angle); }
void BM_WorldCos(benchmark::State& s) { BM_Angle<WorldCos>(s, TheArguments().angle); }
void BM_LibraryCos(benchmark::State& s) { BM_Angle<LibraryCos>(s, TheArguments().angle); }
void BM_WorldSinHuge(benchmark::State& s) { BM_Angle<WorldSin>(s, TheArguments().huge); }
void BM_LibrarySinHuge(benchmark::State& s) { BM_Angle<LibrarySin>(s, TheArguments().huge); }
void BM_WorldAtan2(benchmark::State& s) { BM_Pair<WorldAtan2>(s); }
void BM_LibraryAtan2(benchmark::State& s) { BM_Pair<LibraryAtan2>(s); }

BENCHMARK(BM_WorldSin);
BENCHMARK(BM_LibrarySin);
BENCHMARK(BM_WorldCos);
BENCHMARK(BM_LibraryCos);
BENCHMARK(BM_WorldSinHuge);
BENCHMARK(BM_LibrarySinHuge);
BENCHMARK(BM_WorldAtan2);
BENCHMARK(BM_LibraryAtan2);

}  // namespace

}  // namespace tolv
