/*
 * Checks how the query in the page's address becomes PageOptions, and which message comes back
 * when it is refused. A table of bad queries runs through one parameterised test that expects a
 * false result and an exact error line. The plain tests cover the defaults, all parameters
 * together, percent escapes, foreign parameters and the length limits. The clock's seed is a fixed
 * argument, so results do not depend on the time.
 */
#include "apps/tolvarenk-web/page_options.h"

#include <gtest/gtest.h>

#include <string>

namespace tolv {

namespace {

// No query here gives this number, so finding it in the options shows that the seed came from the
// clock argument.
constexpr int32_t kClockSeed = 4321;

// The query as the page hands it over: whole.
bool Parse(const std::string& query, PageOptions* options, char* error, size_t errorSize) {
  return ParsePageQuery(query.c_str(), query.size(), kClockSeed, options, error, errorSize);
}

// The name becomes the last part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
struct QueryCase {
  const char* name;
  std::string query;
  const char* error;
};

class Refused : public ::testing::TestWithParam<QueryCase> {};

TEST_P(Refused, WithOneLineSayingWhy) {
  const QueryCase& c = GetParam();
  PageOptions options;
  // Starts empty, so a refusal that wrote no message fails the comparison instead of reading
  // uninitialised bytes.
  char error[512] = "";
  EXPECT_FALSE(Parse(c.query, &options, error, sizeof error));
  EXPECT_STREQ(error, c.error);
}

// A query or parameter over its limit is refused, never cut to something else.
const std::string kLongQuery = "?" + std::string(1007, '&') + "seed=1&frames=123456";
// The value has 254 + 2 = 256 characters, one over the limit. Cut to 255 it would read as the
// valid seed 1 instead of 12.
const std::string kLongSeed = "?seed=" + std::string(254, '0') + "12";
// 256 characters of name, one over the limit.
const std::string kLongName = "?" + std::string(256, 's') + "=1";

// Messages quote the value after its escapes are undone, so %2B5 appears as +5. kLongQuery has 1 +
// 1007 + 20 = 1028 bytes, and cut to 1023 it would end in a valid frames=1. The NUL cases matter
// because a decoded %00 ends a C string: 1%002 would pass for 1.
INSTANTIATE_TEST_SUITE_P(
    Queries, Refused,
    ::testing::Values(
        QueryCase{"SeedTooLarge", "?seed=32768",
                  "seed=32768: the seed in the address must be a whole number from 0 to 32767"},
        QueryCase{"SeedNotANumber", "?utm_source=x&seed=abc",
                  "seed=abc: the seed in the address must be a whole number from 0 to 32767"},
        QueryCase{"SeedEmpty", "?seed=",
                  "seed=: the seed in the address must be a whole number from 0 to 32767"},
        QueryCase{"SeedAnOption", "?seed=--frames",
                  "seed=--frames: the seed in the address must be a whole number from 0 to "
                  "32767"},
        QueryCase{"NegativeFrames", "?frames=-1",
                  "frames=-1: the frame count in the address must be a whole number from 0 to "
                  "2147483647"},
        QueryCase{"EscapedSign", "?frames=%2B5",
                  "frames=+5: the frame count in the address must be a whole number from 0 to "
                  "2147483647"},
        QueryCase{"Twice", "?seed=1&seed=2", "seed=2: the address gives it twice: give it once"},
        QueryCase{"SpeedOtherThanMax", "?speed=2", "speed=2: the speed in the address can only be max"},
        QueryCase{"LogOtherThanZeroOrOne", "?log=yes", "log=yes: it can only be 0 or 1"},
        QueryCase{"IgnoreChecksOtherThanZeroOrOne", "?ignore-checks=yes",
                  "ignore-checks=yes: it can only be 0 or 1"},
        QueryCase{"ReplayPath", "?replay=../secret",
                  "replay=../secret: the replay in the address must name a file beside the page"},
        QueryCase{"ReplayEscapedSlash", "?replay=a%2Fb",
                  "replay=a/b: the replay in the address must name a file beside the page"},
        QueryCase{"ReplayHidden", "?replay=.profile",
                  "replay=.profile: the replay in the address must name a file beside the page"},
        QueryCase{"ReplayEmpty", "?replay=",
                  "replay=: the replay in the address must name a file beside the page"},
        QueryCase{"QueryTooLong", kLongQuery, "the query is too long (1028 bytes, at most 1023)"},
        QueryCase{"ValueTooLong", kLongSeed,
                  "the value of 'seed' is too long (at most 255 characters)"},
        QueryCase{"NameTooLong", kLongName,
                  "a parameter's name is too long (at most 255 characters)"},
        QueryCase{"NulInAValue", "?seed=1%002", "the value of 'seed' holds a NUL (%00)"},
        QueryCase{"NulInAName", "?seed%00=1", "a parameter's name holds a NUL (%00)"},
        QueryCase{"NulLast", "?frames=5&log=%00", "the value of 'log' holds a NUL (%00)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageQuery, EmptyPlaysForeverFromTheClocksSeed) {
  // The leading question mark is optional, and empty pieces between ampersands count as no
  // parameter.
  for (const char* query : {"", "?", "?&&"}) {
    PageOptions options;
    char error[512] = "";
    ASSERT_TRUE(Parse(query, &options, error, sizeof error)) << error;
    EXPECT_EQ(options.run.seed, kClockSeed);
    EXPECT_FALSE(options.seedGiven);
    EXPECT_EQ(options.run.frames, INT32_MAX);
    EXPECT_STREQ(options.replay, "");
    EXPECT_FALSE(options.maxSpeed);
    EXPECT_FALSE(options.log);
    EXPECT_FALSE(options.ignoreChecks);
  }
}

TEST(PageQuery, ReadsEveryParameterInAnyOrder) {
  PageOptions options;
  char error[512] = "";
  ASSERT_TRUE(Parse("?speed=max&frames=341&replay=splits.script&log=1&seed=0&ignore-checks=1",
                    &options, error, sizeof error))
      << error;
  EXPECT_TRUE(options.ignoreChecks);
  EXPECT_EQ(options.run.seed, 0);
  // Seed 0 is a valid choice, so this flag, not the seed's value, tells whether the address gave
  // one.
  EXPECT_TRUE(options.seedGiven);
  EXPECT_EQ(options.run.frames, 341);
  EXPECT_STREQ(options.replay, "splits.script");
  EXPECT_TRUE(options.maxSpeed);
  EXPECT_TRUE(options.log);
}

TEST(PageQuery, LogZeroIsOffAndEscapesAreUndone) {
  PageOptions options;
  char error[512] = "";
  // Names are decoded before they are matched: %73 is the letter s, so %73eed is seed. The escaped
  // digits spell 32767, the largest seed allowed.
  ASSERT_TRUE(Parse("log=0&%73eed=%33%32%37%36%37&replay=my-game_2.script", &options, error,
                    sizeof error))
      << error;
  EXPECT_FALSE(options.log);
  EXPECT_EQ(options.run.seed, 32767);
  EXPECT_STREQ(options.replay, "my-game_2.script");
}

// A link shared through other sites gains their parameters; it plays as it would without
// them, and the page is told which it ignored.
TEST(PageQuery, IgnoresParametersThatAreNotThePages) {
  // The ignored names are listed in address order, quoted and without their values. A foreign name
  // may repeat and is then listed again, while a repeated seed is refused. Names are
  // case-sensitive, so Seed=3 leaves the seed at 7.
  struct Case {
    const char* query;
    const char* ignored;
  };
  const Case cases[] = {
      {"?seed=7", ""},
      {"?utm_source=news&seed=7&fbclid=IwAR0", "'utm_source', 'fbclid'"},
      {"?seed=7&fast&fast=1", "'fast', 'fast'"},
      {"?Seed=3&seed=7", "'Seed'"},
  };
  for (const Case& c : cases) {
    PageOptions options;
    char error[512] = "";
    ASSERT_TRUE(Parse(c.query, &options, error, sizeof error)) << c.query << ": " << error;
    EXPECT_EQ(options.run.seed, 7) << c.query;
    EXPECT_TRUE(options.seedGiven) << c.query;
    EXPECT_STREQ(options.ignored, c.ignored) << c.query;
  }
}

TEST(PageQuery, TakesAQueryAndAValueRightAtTheirLimits) {
  // 255 characters of value (escapes count once undone), within a query of 1,023 bytes.
  const std::string seed = "?seed=" + std::string(253, '0') + "12";
  // The seed part has 6 + 255 = 261 bytes and the frames part 9, so 1023 - 261 - 9 = 753
  // ampersands fill the query to its limit. Reading frames=7 shows that the very end is still
  // parsed.
  const std::string query = seed + std::string(kMaxQueryBytes - seed.size() - 9, '&') + "&frames=7";
  ASSERT_EQ(query.size(), kMaxQueryBytes);
  PageOptions options;
  char error[512] = "";
  ASSERT_TRUE(Parse(query, &options, error, sizeof error)) << error;
  EXPECT_EQ(options.run.seed, 12);
  EXPECT_EQ(options.run.frames, 7);
  // The value is 252 + 6 = 258 characters as written but 254 once decoded, so it passes only if
  // the limit applies after decoding.
  ASSERT_TRUE(Parse("?seed=" + std::string(252, '0') + "%31%32", &options, error, sizeof error))
      << error;
  EXPECT_EQ(options.run.seed, 12);
}

TEST(PageQuery, RefusesALongQueryOfWhichThePageHoldsOnlyTheStart) {
  // The page copies what fits its buffer and says how long the query really was.
  PageOptions options;
  char error[512] = "";
  // The text alone is a valid query, so only the stated length can cause the refusal. That length
  // runs past the end of the literal, so it must be checked before it is used to read.
  EXPECT_FALSE(ParsePageQuery("?seed=1", 2000, kClockSeed, &options, error, sizeof error));
  EXPECT_STREQ(error, "the query is too long (2000 bytes, at most 1023)");
}

}  // namespace

}  // namespace tolv
