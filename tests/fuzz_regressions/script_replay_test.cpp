// Every stored script input, replayed through the fuzzer's own contract check of the
// runner's parser: the seed corpus and each input that once broke it.
#include <gtest/gtest.h>

#include "fuzz/script_check.h"
#include "tests/fuzz_regressions/replay_files.h"

namespace tolv {

namespace {

class ScriptReplayTest : public ::testing::TestWithParam<ReplayFile> {};

TEST_P(ScriptReplayTest, ParserKeepsItsContract) {
  const std::vector<unsigned char> input = ReadReplayFile(GetParam().path);
  char why[160] = "";
  EXPECT_TRUE(CheckScriptParse(input.data(), input.size(), why, sizeof why)) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Stored, ScriptReplayTest,
    ::testing::ValuesIn(ListReplayFiles({TOLV_SCRIPT_CORPUS, TOLV_SCRIPT_FINDINGS})),
    [](const ::testing::TestParamInfo<ReplayFile>& info) { return info.param.name; });

}  // namespace

}  // namespace tolv
