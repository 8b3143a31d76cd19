// Every stored world input, replayed through the fuzzer's own decoding: the seed corpus
// and each input that once broke the world must now run with every check holding.
#include <gtest/gtest.h>

#include "fuzz/world_ops.h"
#include "tests/fuzz_regressions/replay_files.h"

namespace tolv {

namespace {

class WorldReplayTest : public ::testing::TestWithParam<ReplayFile> {};

TEST_P(WorldReplayTest, EveryCheckHolds) {
  const std::vector<unsigned char> input = ReadReplayFile(GetParam().path);
  ASSERT_FALSE(input.empty()) << GetParam().path;
  const WorldOpsResult result = RunWorldOps(input.data(), input.size());
  EXPECT_TRUE(result.ok) << "after operation " << result.operation << ", rock " << result.fault.rock
                         << ": " << result.fault.what;
  EXPECT_GT(result.operation, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, WorldReplayTest,
    ::testing::ValuesIn(ListReplayFiles({TOLV_WORLD_CORPUS, TOLV_WORLD_FINDINGS})),
    [](const ::testing::TestParamInfo<ReplayFile>& info) { return info.param.name; });

}  // namespace

}  // namespace tolv
