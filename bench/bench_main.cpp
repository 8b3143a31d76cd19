// Entry point of the benchmark suite: keeps the game's debug log out of the timings and
// names the processor in the report's context.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#ifdef TOLV_BENCH_QUIET_LOG
#include "shape/debug_log.h"
#endif

namespace tolv {

namespace {

std::string CpuModel() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) == 0) {
      std::string::size_type colon = line.find(':');
      if (colon != std::string::npos) return line.substr(colon + 2);
    }
  }
  return "unknown";
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
#ifdef TOLV_BENCH_QUIET_LOG
  // Every rock added or removed writes a log line; writing them would be timed too.
  SetDebugSink(DiscardDebugText, nullptr);
#endif
  benchmark::AddCustomContext("cpu_model", CpuModel());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
