/*
 * Feeds argument lists to ParseOptions and checks the result, the filled SimOptions and the exact
 * error text. The Parse helper supplies the program name and the message buffer, so the cases list
 * only real arguments. Accepted command lines have a test each, because different fields matter in
 * each. Refusals, together with --help and --version, are rows of one table run by a single
 * parameterised test.
 */
#include "session/run_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolv {

namespace {

// One row of the table: the arguments without the program name, and what parsing them must give.
// The error stays empty for Help and Version, and the test compares it there too.
struct OptionsCase {
  std::vector<const char*> args;
  OptionsResult result;
  std::string error;  // for errors, the message
};

// GoogleTest uses this to print the row when a case fails; without it the report would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const OptionsCase& c) {
  for (const char* arg : c.args) out << arg << ' ';
  return out;
}

// Takes the arguments by value, so adding the program name leaves the caller's list, such as a
// table row, unchanged. The buffer starts as an empty string, so a parse that writes no message
// gives an empty error.
OptionsResult Parse(std::vector<const char*> args, SimOptions* options, std::string* error) {
  // ParseOptions takes an argv-style array, whose first entry is the program's name and not an
  // option.
  args.insert(args.begin(), "tolvarenk-sim");
  char buffer[256] = "";
  const OptionsResult result =
      ParseOptions(static_cast<int>(args.size()), args.data(), options, buffer, sizeof buffer);
  *error = buffer;
  return result;
}

TEST(ParseOptions, ReadsEveryOption) {
  SimOptions options;
  std::string error;
  // Options with and without values are mixed on purpose, and 32767 is the largest seed accepted.
  // The assertion stops the test here if parsing fails, because the fields below would then mean
  // nothing.
  ASSERT_EQ(Parse({"--frames", "600", "--trace", "--seed", "32767", "--script", "a.script",
                   "--check", "--log", "out.log"},
                  &options, &error),
            OptionsResult::Run)
      << error;
  EXPECT_EQ(options.seed, 32767);
  EXPECT_EQ(options.frames, 600);
  EXPECT_STREQ(options.scriptPath, "a.script");
  EXPECT_STREQ(options.logPath, "out.log");
  EXPECT_TRUE(options.trace);
  EXPECT_TRUE(options.check);
}

// A recording to its end: the script, as many frames as it has, every check compared.
TEST(ParseOptions, VerifyPlaysTheRecordingToItsEnd) {
  SimOptions options;
  std::string error;
  ASSERT_EQ(Parse({"--verify", "game.script", "--check", "--log", "v.log"}, &options, &error),
            OptionsResult::Run)
      << error;
  EXPECT_TRUE(options.verify);
  EXPECT_STREQ(options.scriptPath, "game.script");
  // Verifying has no frame count of its own, so the limit is set to the largest int32_t and the
  // end of the recording decides.
  EXPECT_EQ(options.frames, INT32_MAX);
  // The seed is not demanded here, though a plain run with only --frames is refused for lacking
  // it.
  EXPECT_FALSE(options.seedGiven);
  EXPECT_FALSE(options.ignoreChecks);
  EXPECT_TRUE(options.check);
}

TEST(ParseOptions, IgnoreChecksPlaysARecordingUnchecked) {
  SimOptions options;
  std::string error;
  // There is no --seed here either: naming a script is enough to pass, since the script may carry
  // a seed line.
  ASSERT_EQ(Parse({"--frames", "9", "--script", "a.script", "--ignore-checks"}, &options, &error),
            OptionsResult::Run)
      << error;
  EXPECT_TRUE(options.ignoreChecks);
  EXPECT_FALSE(options.verify);
}

TEST(ParseOptions, OnlySeedAndFramesAreNeeded) {
  SimOptions options;
  std::string error;
  // Zero is a valid value for both, so it must not be mistaken for an option that was left out.
  // The checks below pin the defaults of everything not given.
  ASSERT_EQ(Parse({"--seed", "0", "--frames", "0"}, &options, &error), OptionsResult::Run);
  EXPECT_EQ(options.scriptPath, nullptr);
  EXPECT_EQ(options.logPath, nullptr);
  EXPECT_FALSE(options.trace);
  EXPECT_FALSE(options.check);
}

class OptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTable, RefusesBadInputWithAClearMessage) {
  SimOptions options;
  std::string error;
  EXPECT_EQ(Parse(GetParam().args, &options, &error), GetParam().result);
  // The whole message is compared, so any change of wording in ParseOptions needs the same change
  // in the table.
  EXPECT_EQ(error, GetParam().error);
}

// The numeric rows sit just outside the ranges: -1 and 32768 for the seed, 2147483648 for the
// frames, one more than int32_t holds. An empty value counts as given and is quoted as '' for a
// number, but for a file name it gets the same message as a missing one. Repeated options are
// refused even for a plain switch like --trace, and --verify clashes with the others whether it
// comes first or last.
const OptionsCase kCases[] = {
    {{"--help"}, OptionsResult::Help, ""},
    {{"--version"}, OptionsResult::Version, ""},
    {{"--help", "--seed", "1"}, OptionsResult::Error, "--help takes no other arguments"},
    {{"--seed", "1", "--frames", "2", "--version"},
     OptionsResult::Error,
     "--version takes no other arguments"},
    {{"--seed", "1", "--frames", "2", "--seed", "2"},
     OptionsResult::Error,
     "--seed is given twice"},
    {{"--trace", "--seed", "1", "--frames", "2", "--trace"},
     OptionsResult::Error,
     "--trace is given twice"},
    {{"--seed", "1", "--frames", "2", "--fast"}, OptionsResult::Error, "unknown option '--fast'"},
    {{"--seed"}, OptionsResult::Error, "--seed needs a value"},
    {{"--seed", "1", "--frames"}, OptionsResult::Error, "--frames needs a value"},
    {{"--seed", "abc", "--frames", "2"},
     OptionsResult::Error,
     "--seed must be a whole number from 0 to 32767, not 'abc'"},
    {{"--seed", "32768", "--frames", "2"},
     OptionsResult::Error,
     "--seed must be a whole number from 0 to 32767, not '32768'"},
    {{"--seed", "-1", "--frames", "2"},
     OptionsResult::Error,
     "--seed must be a whole number from 0 to 32767, not '-1'"},
    {{"--seed", "", "--frames", "2"},
     OptionsResult::Error,
     "--seed must be a whole number from 0 to 32767, not ''"},
    {{"--seed", "1", "--frames", "10x"},
     OptionsResult::Error,
     "--frames must be a whole number from 0 to 2147483647, not '10x'"},
    {{"--seed", "1", "--frames", "2147483648"},
     OptionsResult::Error,
     "--frames must be a whole number from 0 to 2147483647, not '2147483648'"},
    {{"--seed", "1", "--frames", "2", "--script"},
     OptionsResult::Error,
     "--script needs a file name"},
    {{"--seed", "1", "--frames", "2", "--log", ""},
     OptionsResult::Error,
     "--log needs a file name"},
    {{"--frames", "2"}, OptionsResult::Error, "--seed is required"},
    {{"--seed", "2"}, OptionsResult::Error, "--frames is required"},
    {{"--verify"}, OptionsResult::Error, "--verify needs a file name"},
    {{"--verify", "a.script", "--script", "b.script"},
     OptionsResult::Error,
     "--verify takes no --script, --frames, --trace or --ignore-checks"},
    {{"--verify", "a.script", "--frames", "9"},
     OptionsResult::Error,
     "--verify takes no --script, --frames, --trace or --ignore-checks"},
    {{"--trace", "--verify", "a.script"},
     OptionsResult::Error,
     "--verify takes no --script, --frames, --trace or --ignore-checks"},
    {{"--verify", "a.script", "--ignore-checks"},
     OptionsResult::Error,
     "--verify takes no --script, --frames, --trace or --ignore-checks"},
};

// Each case is named by its row index, so a row added in the middle renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(Arguments, OptionsTable, ::testing::ValuesIn(kCases));

}  // namespace

}  // namespace tolv
