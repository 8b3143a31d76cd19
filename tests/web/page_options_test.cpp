#include "apps/tolvarenk-web/page_options.h"

#include <gtest/gtest.h>

#include <string>

namespace tolv {

namespace {

constexpr int32_t kClockSeed = 4321;

struct QueryCase {
  const char* name;
  const char* query;
  const char* error;  // nullptr: accepted
};

class Refused : public ::testing::TestWithParam<QueryCase> {};

TEST_P(Refused, WithOneLineSayingWhy) {
  const QueryCase& c = GetParam();
  PageOptions options;
  char error[512] = "";
  EXPECT_FALSE(ParsePageQuery(c.query, kClockSeed, &options, error, sizeof error));
  EXPECT_STREQ(error, c.error);
}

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
        QueryCase{"ReplayEmpty", "?replay=", "replay must name a file beside the page, not ''"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageQuery, EmptyPlaysForeverFromTheClocksSeed) {
  for (const char* query : {"", "?", "?&&"}) {
    PageOptions options;
    char error[512] = "";
    ASSERT_TRUE(ParsePageQuery(query, kClockSeed, &options, error, sizeof error)) << error;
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
  ASSERT_TRUE(ParsePageQuery("?speed=max&frames=341&replay=splits.script&log=1&seed=0&ignore-checks=1",
                             kClockSeed, &options, error, sizeof error))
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
  ASSERT_TRUE(ParsePageQuery("log=0&%73eed=%33%32%37%36%37&replay=my-game_2.script", kClockSeed,
                             &options, error, sizeof error))
      << error;
  EXPECT_FALSE(options.log);
  EXPECT_EQ(options.run.seed, 32767);
  EXPECT_STREQ(options.replay, "my-game_2.script");
}

}  // namespace

}  // namespace tolv
