/*
 * Checks how the game's command line becomes a GameOptions, a result and a message. Parse builds
 * an argument list like the one main receives and turns the parser's message buffer into a string.
 * Single tests look at the fields after a successful parse, and a table pairs argument lists that
 * stop or fail with the exact message.
 */
#include "apps/tolvarenk/game_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolv {

namespace {

// The program's name goes in front, as in argv[0], so the cases list only real arguments. The
// buffer starts empty, so a parse that writes no message gives "".
GameOptionsResult Parse(std::vector<const char*> args, GameOptions* options, std::string* error) {
  args.insert(args.begin(), "tolvarenk");
  char buffer[256] = "";
  const GameOptionsResult result =
      ParseGameOptions(static_cast<int>(args.size()), args.data(), options, buffer, sizeof buffer);
  *error = buffer;
  return result;
}

// Null paths, not empty ones, stand for options that were not given.
TEST(ParseGameOptions, NoOptionsPlayLiveFromTheClocksSeedWithoutLog) {
  GameOptions options;
  std::string error;
  ASSERT_EQ(Parse({}, &options, &error), GameOptionsResult::Play);
  EXPECT_FALSE(options.seedGiven);
  EXPECT_EQ(options.recordPath, nullptr);
  EXPECT_EQ(options.replayPath, nullptr);
  EXPECT_EQ(options.logPath, nullptr);
  EXPECT_FALSE(options.fullscreen);
  EXPECT_FALSE(LogsToStandardError(options));
}

// Recording and replaying may be asked for together, and "-" as the log's name selects standard
// error.
TEST(ParseGameOptions, ReadsEveryOption) {
  GameOptions options;
  std::string error;
  ASSERT_EQ(Parse({"--fullscreen", "--seed", "77", "--record", "a.script", "--replay", "b.script",
                   "--log", "-"},
                  &options, &error),
            GameOptionsResult::Play)
      << error;
  EXPECT_TRUE(options.seedGiven);
  EXPECT_EQ(options.seed, 77);
  EXPECT_STREQ(options.recordPath, "a.script");
  EXPECT_STREQ(options.replayPath, "b.script");
  EXPECT_TRUE(LogsToStandardError(options));
  EXPECT_TRUE(options.fullscreen);
}

TEST(ParseGameOptions, TellsTheProjectsVersion) {
  // The text ends with its own line end, so it can be printed as it is.
  EXPECT_EQ(std::string(kGameVersion), std::string("tolvarenk ") + TOLV_VERSION + "\n");
}

struct GameOptionsCase {
  std::vector<const char*> args;
  GameOptionsResult result;
  std::string error;
};

// GoogleTest prints a failing parameter with this operator; without it the report would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const GameOptionsCase& c) {
  for (const char* arg : c.args) out << arg << ' ';
  return out;
}

class GameOptionsTable : public ::testing::TestWithParam<GameOptionsCase> {};

TEST_P(GameOptionsTable, AnswersWithTheRightResultAndMessage) {
  GameOptions options;
  std::string error;
  EXPECT_EQ(Parse(GetParam().args, &options, &error), GetParam().result);
  // The whole text is compared, so Help and Version must also leave the message empty.
  EXPECT_EQ(error, GetParam().error);
}

// The limits are tested from just outside: 32767 is the largest seed, so 32768 and -1 fail. "-1"
// is read as the seed's value, not as an unknown option, and "7x" fails although it starts with a
// digit. An empty file name counts as a missing one. A repeated option is an error even with
// another option in between, and the help and version options must stand alone whether they come
// first or last.
const GameOptionsCase kCases[] = {
    {{"--help"}, GameOptionsResult::Help, ""},
    {{"-h"}, GameOptionsResult::Help, ""},
    {{"--version"}, GameOptionsResult::Version, ""},
    {{"-h", "--bogus"}, GameOptionsResult::Error, "-h takes no other arguments"},
    {{"--help", "extra"}, GameOptionsResult::Error, "--help takes no other arguments"},
    {{"--log", "x.log", "--version"},
     GameOptionsResult::Error,
     "--version takes no other arguments"},
    {{"--seed", "1", "--seed", "2"}, GameOptionsResult::Error, "--seed is given twice"},
    {{"--fullscreen", "--log", "a", "--fullscreen"},
     GameOptionsResult::Error,
     "--fullscreen is given twice"},
    {{"--fast"}, GameOptionsResult::Error, "unknown option '--fast'"},
    {{"seed", "1"}, GameOptionsResult::Error, "unknown option 'seed'"},
    {{"--seed"}, GameOptionsResult::Error, "--seed needs a value"},
    {{"--seed", "32768"},
     GameOptionsResult::Error,
     "--seed must be a whole number from 0 to 32767, not '32768'"},
    {{"--seed", "-1"},
     GameOptionsResult::Error,
     "--seed must be a whole number from 0 to 32767, not '-1'"},
    {{"--seed", "7x"},
     GameOptionsResult::Error,
     "--seed must be a whole number from 0 to 32767, not '7x'"},
    {{"--record"}, GameOptionsResult::Error, "--record needs a file name"},
    {{"--replay", ""}, GameOptionsResult::Error, "--replay needs a file name"},
    {{"--log"}, GameOptionsResult::Error, "--log needs a file name"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, GameOptionsTable, ::testing::ValuesIn(kCases));

}  // namespace

}  // namespace tolv
