// libFuzzer entry: one vessel under operations decoded from the input.
#include <cstdio>
#include <cstdlib>

#include "fuzz/world_ops.h"

namespace tolv {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const WorldOpsResult result = RunWorldOps(data, size);
  if (!result.ok) {
    std::fprintf(stderr, "world check failed after operation %d, rock %d: %s\n", result.operation,
                 result.fault.rock, result.fault.what);
    std::abort();
  }
  return 0;
}

}  // namespace tolv
