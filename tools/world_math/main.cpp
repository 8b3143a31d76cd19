// tolvarenk-mathcheck: holds the world's sine, cosine and arc tangent to MPFR's correctly
// rounded answers.
//   exhaustive sin|cos        every one of the 2^32 floats (screened, MPFR settles the rest)
//   exhaustive cossin         every float: WorldCosSin gives WorldCos's and WorldSin's bits
//   atan2-random N [SEED]     N random pairs over every exponent (screened)
//   atan2-hard N              N pairs built to be hard (screened)
//   atan2-game                the headings in a runner trace on standard input (screened)
//   sample N [SEED]           N arguments each for sin, cos and atan2, every one by MPFR;
//                             without SEED a new one, printed, so a failure can be re-run
//   cases FILE                every case listed in FILE, by MPFR
// Options: --threads T (default: every core), --hard FILE (write the arguments the screen
// could not settle). Exits 1 when any result is wrong.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/world_math/arguments.h"
#include "tools/world_math/check_run.h"

namespace tolv {

namespace {

constexpr char kUsage[] =
    "usage: tolvarenk-mathcheck [--threads T] [--hard FILE] exhaustive sin|cos|cossin | atan2-random N "
    "[SEED] | atan2-hard N | atan2-game | sample N [SEED] | cases FILE\n";

struct Run {
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  FILE* hard = nullptr;
  bool anyWrong = false;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Check(Run* run, const char* what, MathFunction f, bool screen, uint64_t count,
           const std::function<bool(uint64_t, Argument*)>& make) {
  const auto start = std::chrono::steady_clock::now();
  const CheckCounts counts =
      RunCheck(CheckOptions{f, screen, screen ? run->hard : nullptr, stdout, run->threads}, count, make);
  PrintCounts(what, counts, Seconds(start));
  if (counts.wrong != 0) run->anyWrong = true;
}

uint64_t Number(const char* text) {
  return std::strtoull(text, nullptr, 10);
}

uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device() ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  Run run;
  std::vector<const char*> words;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      run.threads = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--hard") == 0 && i + 1 < argc) {
      run.hard = std::fopen(argv[++i], "w");
      if (run.hard == nullptr) {
        std::fprintf(stderr, "tolvarenk-mathcheck: cannot write %s\n", argv[i]);
        return 2;
      }
    } else {
      words.push_back(argv[i]);
    }
  }
  if (run.threads < 1) run.threads = 1;
  const std::string mode = words.empty() ? "" : words[0];
  const char* arg1 = words.size() > 1 ? words[1] : nullptr;
  const char* arg2 = words.size() > 2 ? words[2] : nullptr;

  if (mode == "exhaustive" && arg1 != nullptr &&
      (std::strcmp(arg1, "sin") == 0 || std::strcmp(arg1, "cos") == 0)) {
    const MathFunction f = arg1[0] == 's' ? MathFunction::Sin : MathFunction::Cos;
    Check(&run, arg1, f, true, uint64_t{1} << 32, EveryFloat);
  } else if (mode == "exhaustive" && arg1 != nullptr && std::strcmp(arg1, "cossin") == 0) {
    const auto start = std::chrono::steady_clock::now();
    const uint64_t differ = CountCosSinDifferences(run.threads);
    std::printf("cossin: 4294967296 checked, %llu differ from cos and sin, %.1f s\n",
                static_cast<unsigned long long>(differ), Seconds(start));
    if (differ != 0) run.anyWrong = true;
  } else if (mode == "atan2-random" && arg1 != nullptr) {
    const uint64_t seed = arg2 != nullptr ? Number(arg2) : 1;
    std::printf("atan2-random seed %llu\n", static_cast<unsigned long long>(seed));
    Check(&run, "atan2 random", MathFunction::Atan2, true, Number(arg1),
          [seed](uint64_t i, Argument* a) { return RandomPair(seed, i, a); });
  } else if (mode == "atan2-hard" && arg1 != nullptr) {
    Check(&run, "atan2 hard", MathFunction::Atan2, true, Number(arg1), HardPair);
  } else if (mode == "atan2-game") {
    const std::vector<Argument> headings = GameHeadings(stdin);
    Check(&run, "atan2 game", MathFunction::Atan2, true, headings.size(),
          [&headings](uint64_t i, Argument* a) { return *a = headings[i], true; });
  } else if (mode == "sample" && arg1 != nullptr) {
    const uint64_t seed = arg2 != nullptr ? Number(arg2) : FreshSeed();
    std::printf("sample seed %llu (re-run: tolvarenk-mathcheck sample %s %llu)\n",
                static_cast<unsigned long long>(seed), arg1, static_cast<unsigned long long>(seed));
    const uint64_t n = Number(arg1);
    const auto angle = [seed](uint64_t i, Argument* a) { return RandomAngle(seed, i, a); };
    Check(&run, "sin sample", MathFunction::Sin, false, n, angle);
    Check(&run, "cos sample", MathFunction::Cos, false, n, angle);
    Check(&run, "atan2 sample", MathFunction::Atan2, false, n,
          [seed](uint64_t i, Argument* a) { return RandomPair(seed, i, a); });
  } else if (mode == "cases" && arg1 != nullptr) {
    FILE* in = std::fopen(arg1, "r");
    if (in == nullptr) {
      std::fprintf(stderr, "tolvarenk-mathcheck: cannot read %s\n", arg1);
      return 2;
    }
    const std::vector<ListedCase> cases = ReadCases(in);
    std::fclose(in);
    for (MathFunction f : {MathFunction::Sin, MathFunction::Cos, MathFunction::Atan2}) {
      std::vector<Argument> listed;
      for (const ListedCase& c : cases) {
        if (c.function == f) listed.push_back(c.argument);
      }
      const std::string what = std::string(FunctionName(f)) + " listed cases";
      Check(&run, what.c_str(), f, false, listed.size(),
            [&listed](uint64_t i, Argument* a) { return *a = listed[i], true; });
    }
    if (cases.empty()) {
      std::fprintf(stderr, "tolvarenk-mathcheck: no cases in %s\n", arg1);
      return 2;
    }
  } else {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (run.hard != nullptr) std::fclose(run.hard);
  return run.anyWrong ? 1 : 0;
}
