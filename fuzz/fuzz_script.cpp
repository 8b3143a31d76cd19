// libFuzzer entry: the runner's script parser on arbitrary bytes held in memory.
#include <cstdio>
#include <cstdlib>

#include "fuzz/script_check.h"

namespace tolv {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char why[160];
  if (!CheckScriptParse(data, size, why, sizeof why)) {
    std::fprintf(stderr, "script parser broke its contract: %s\n", why);
    std::abort();
  }
  return 0;
}

}  // namespace tolv
