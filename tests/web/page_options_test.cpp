#include "apps/tolvarenk-web/page_options.h"

#include <gtest/gtest.h>

#include <string>

namespace tolv {

namespace {

constexpr int32_t kClockSeed = 4321;

// The query as the page hands it over: whole.
bool Parse(const std::string& query, PageOptions* options, char* error, size_t errorSize) {
  return ParsePageQuery(query.c_str(), query.size(), kClockSeed, options, error, errorSize);
}

struct QueryCase {
  const char* name;
  std::string query;
  const char* error;
};

class Refused : public ::testing::TestWithParam<QueryCase> {};

TEST_P(Refused, WithOneLineSayingWhy) {
  const QueryCase& c = GetParam();
  PageOptions options;
  char error[512] = "";
  EXPECT_FALSE(Parse(c.query, &options, error, sizeof error));
  EXPECT_STREQ(error, c.error);
}

// A query or parameter over its limit is refused, never cut to something else.
const std::string kLongQuery = "?" + std::string(1007, '&') + "seed=1&frames=123456";
const std::string kLongSeed = "?seed=" + std::string(254, '0') + "12";
const std::string kLongName = "?" + std::string(256, 's') + "=1";

INSTANTIATE_TEST_SUITE_P(
    Queries, Refused,
    ::testing::Values(
        QueryCase{"SeedTooLarge", "?seed=32768",
                  "--seed must be a whole number from 0 to 32767, not '32768'"},
        QueryCase{"SeedNotANumber", "?seed=abc",
                  "--seed must be a whole number from 0 to 32767, not 'abc'"},
        QueryCase{"SeedEmpty", "?seed=", "--seed must be a whole number from 0 to 32767, not ''"},
        QueryCase{"NegativeFrames", "?frames=-1",
                  "--frames must be a whole number from 0 to 2147483647, not '-1'"},
        QueryCase{"EscapedSign", "?frames=%2B5",
                  "--frames must be a whole number from 0 to 2147483647, not '+5'"},
        QueryCase{"Unknown", "?seed=1&fast=1", "unknown parameter 'fast'"},
        QueryCase{"Twice", "?seed=1&seed=2", "parameter 'seed' is given twice"},
        QueryCase{"SpeedOtherThanMax", "?speed=2", "speed can only be max, not '2'"},
        QueryCase{"LogOtherThanZeroOrOne", "?log=yes", "log must be 0 or 1, not 'yes'"},
        QueryCase{"IgnoreChecksOtherThanZeroOrOne", "?ignore-checks=yes",
                  "ignore-checks must be 0 or 1, not 'yes'"},
        QueryCase{"ReplayPath", "?replay=../secret",
                  "replay must name a file beside the page, not '../secret'"},
        QueryCase{"ReplayEscapedSlash", "?replay=a%2Fb",
                  "replay must name a file beside the page, not 'a/b'"},
        QueryCase{"ReplayHidden", "?replay=.profile",
                  "replay must name a file beside the page, not '.profile'"},
        QueryCase{"ReplayEmpty", "?replay=", "replay must name a file beside the page, not ''"},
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
  EXPECT_TRUE(options.seedGiven);
  EXPECT_EQ(options.run.frames, 341);
  EXPECT_STREQ(options.replay, "splits.script");
  EXPECT_TRUE(options.maxSpeed);
  EXPECT_TRUE(options.log);
}

TEST(PageQuery, LogZeroIsOffAndEscapesAreUndone) {
  PageOptions options;
  char error[512] = "";
  ASSERT_TRUE(Parse("log=0&%73eed=%33%32%37%36%37&replay=my-game_2.script", &options, error,
                    sizeof error))
      << error;
  EXPECT_FALSE(options.log);
  EXPECT_EQ(options.run.seed, 32767);
  EXPECT_STREQ(options.replay, "my-game_2.script");
}

TEST(PageQuery, TakesAQueryAndAValueRightAtTheirLimits) {
  // 255 characters of value (escapes count once undone), within a query of 1,023 bytes.
  const std::string seed = "?seed=" + std::string(253, '0') + "12";
  const std::string query = seed + std::string(kMaxQueryBytes - seed.size() - 9, '&') + "&frames=7";
  ASSERT_EQ(query.size(), kMaxQueryBytes);
  PageOptions options;
  char error[512] = "";
  ASSERT_TRUE(Parse(query, &options, error, sizeof error)) << error;
  EXPECT_EQ(options.run.seed, 12);
  EXPECT_EQ(options.run.frames, 7);
  ASSERT_TRUE(Parse("?seed=" + std::string(252, '0') + "%31%32", &options, error, sizeof error))
      << error;
  EXPECT_EQ(options.run.seed, 12);
}

TEST(PageQuery, RefusesALongQueryOfWhichThePageHoldsOnlyTheStart) {
  // The page copies what fits its buffer and says how long the query really was.
  PageOptions options;
  char error[512] = "";
  EXPECT_FALSE(ParsePageQuery("?seed=1", 2000, kClockSeed, &options, error, sizeof error));
  EXPECT_STREQ(error, "the query is too long (2000 bytes, at most 1023)");
}

}  // namespace

}  // namespace tolv
