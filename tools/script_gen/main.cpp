// tolvarenk-scriptgen: writes a random but valid input script for tolvarenk-sim.
//   tolvarenk-scriptgen --seed S --frames N   (the script goes to standard output)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/script_gen/script_gen.h"

namespace tolv {

namespace {

constexpr char kUsage[] = "usage: tolvarenk-scriptgen --seed S --frames N\n";

// The first-character test refuses what strtoull would take: empty text, leading spaces and signs,
// so "-1" cannot wrap to a huge value. A null text is refused as well.
bool ReadUnsigned(const char* text, unsigned long long high, unsigned long long* value) {
  if (text == nullptr || *text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  *value = std::strtoull(text, &end, 10);
  // On overflow strtoull returns the largest value, which would pass a bound of ~0ull; errno tells
  // the two apart.
  return errno == 0 && *end == '\0' && *value <= high;
}

void WriteEvent(const ScriptEvent& event, void* context) {
  char line[64];
  // The longest line, "right" with three ten-digit numbers, two of them negative, takes 41
  // characters, so n stays below the buffer's size.
  const int n = FormatEvent(event, line, sizeof line);
  std::fwrite(line, 1, static_cast<size_t>(n), static_cast<FILE*>(context));
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  unsigned long long seed = 0;
  unsigned long long frames = 0;
  bool haveSeed = false;
  bool haveFrames = false;
  // Flags and values go in pairs; a last flag without its value hands ReadUnsigned null and ends
  // as a bad argument.
  for (int i = 1; i < argc; i += 2) {
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(argv[i], "--seed") == 0 && ReadUnsigned(value, ~0ull, &seed)) {
      haveSeed = true;
    } else if (std::strcmp(argv[i], "--frames") == 0 && ReadUnsigned(value, 0x7FFFFFFF, &frames)) {
      haveFrames = true;
    } else {
      std::fprintf(stderr, "tolvarenk-scriptgen: bad argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (!haveSeed || !haveFrames) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::printf("# tolvarenk-scriptgen --seed %llu --frames %llu\n", seed, frames);
  GenerateScript(ScriptGenOptions{seed, static_cast<int32_t>(frames)}, WriteEvent, stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
