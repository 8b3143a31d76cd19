/*
 * Checks how the render tool's command line becomes a RenderOptions, which holds the run's own
 * options in its run member beside what to draw. Parse supplies the program's name and collects
 * the message. Single tests cover accepted command lines and the defaults, and a table covers the
 * help and version results and the refusals with their exact messages. A new rule in the parser
 * usually needs an entry in that table.
 */
#include "apps/tolvarenk-render/render_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolv {

namespace {

// The caller's list is taken by value, so adding the program's name leaves the table's own entry
// unchanged. The buffer starts empty, so success without a message compares equal to "".
OptionsResult Parse(std::vector<const char*> args, RenderOptions* options, std::string* error) {
  args.insert(args.begin(), "tolvarenk-render");
  char buffer[256] = "";
  const OptionsResult result = ParseRenderOptions(static_cast<int>(args.size()), args.data(),
                                                  options, buffer, sizeof buffer);
  *error = buffer;
  return result;
}

TEST(ParseRenderOptions, TakesTheRunnersRunAndWhatToDraw) {
  RenderOptions options;
  std::string error;
  ASSERT_EQ(Parse({"--script", "a.script", "--frames", "600", "--webp", "a.webp", "--every", "3",
                   "--scale", "0.25", "--png", "a.png", "--log", "a.log"},
                  &options, &error),
            OptionsResult::Run)
      << error;
  // A script stands in for the seed: this run is accepted without --seed, while the table's run
  // with neither is refused with "--seed is required".
  EXPECT_FALSE(options.run.seedGiven);
  EXPECT_EQ(options.run.frames, 600);
  EXPECT_STREQ(options.run.scriptPath, "a.script");
  EXPECT_STREQ(options.run.logPath, "a.log");
  EXPECT_STREQ(options.pngPath, "a.png");
  EXPECT_STREQ(options.webpPath, "a.webp");
  EXPECT_EQ(options.every, 3);
  // A quarter is exact in binary, and the comparison also allows the last few bits to differ.
  EXPECT_FLOAT_EQ(options.scale, 0.25f);
  // Without --from the animation starts at the first frame, which is number 0.
  EXPECT_EQ(options.from, 0);
  EXPECT_FALSE(options.run.ignoreChecks);
}

TEST(ParseRenderOptions, AClipStartsWhereItIsToldAndAReplayMayIgnoreItsChecks) {
  RenderOptions options;
  std::string error;
  // Frames count from 0, so a run of 600 has frames 0 to 599 and 599 is the last start that leaves
  // something to draw. The table holds the other side of this limit: --from 5 with 5 frames is
  // refused.
  ASSERT_EQ(Parse({"--script", "a.script", "--frames", "600", "--webp", "a.webp", "--from", "599",
                   "--ignore-checks"},
                  &options, &error),
            OptionsResult::Run)
      << error;
  EXPECT_EQ(options.from, 599);
  EXPECT_TRUE(options.run.ignoreChecks);
}

// The defaults must hold when neither --every nor --scale is given. The null pngPath also shows
// that one output is enough: a run may draw the animation alone.
TEST(ParseRenderOptions, AnAnimationTakesEverySecondFrameAtHalfSizeUnlessTold) {
  RenderOptions options;
  std::string error;
  ASSERT_EQ(Parse({"--seed", "4", "--frames", "10", "--webp", "a.webp"}, &options, &error),
            OptionsResult::Run);
  EXPECT_EQ(options.run.seed, 4);
  EXPECT_EQ(options.pngPath, nullptr);
  EXPECT_EQ(options.every, 2);
  EXPECT_FLOAT_EQ(options.scale, 0.5f);
}

// An empty error means that the parser must write no message.
struct RenderCase {
  std::vector<const char*> args;
  OptionsResult result;
  std::string error;
};

// Shows the arguments in a failure report, each followed by a space, so an empty argument appears
// only as a doubled space.
std::ostream& operator<<(std::ostream& out, const RenderCase& c) {
  for (const char* arg : c.args) out << arg << ' ';
  return out;
}

class RenderOptionsTable : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderOptionsTable, RefusesBadInputWithAClearMessage) {
  RenderOptions options;
  std::string error;
  EXPECT_EQ(Parse(GetParam().args, &options, &error), GetParam().result);
  // Comparing the full text also fixes which complaint wins when a command line breaks more than
  // one rule.
  EXPECT_EQ(error, GetParam().error);
}

// Each refusal differs from a valid command line in one point, so its message can only come from
// that rule. Ranges are probed at the edge: --every starts at 1, so 0 fails, and --scale excludes
// 0 but includes 2. The "nan" case matters because every ordered comparison with NaN is false: a
// test for "not above 0 or more than 2" catches it, while "at most 0 or more than 2" would let it
// through. --from needs --webp, since it only moves the animation's start.
const RenderCase kCases[] = {
    {{"--help"}, OptionsResult::Help, ""},
    {{"--version"}, OptionsResult::Version, ""},
    {{"--png", "a.png", "--help"}, OptionsResult::Error, "--help takes no other arguments"},
    {{"--seed", "1", "--frames", "5", "--png", "a.png", "--png", "b.png"},
     OptionsResult::Error,
     "--png is given twice"},
    {{"--seed", "1", "--frames", "5"},
     OptionsResult::Error,
     "nothing to draw: give --png FILE, --webp FILE or both"},
    {{"--frames", "5", "--png", "a.png"}, OptionsResult::Error, "--seed is required"},
    {{"--seed", "1", "--frames", "0", "--png", "a.png"},
     OptionsResult::Error,
     "nothing to draw: --frames 0 runs no frame"},
    {{"--seed", "1", "--png", "a.png"}, OptionsResult::Error, "--frames is required"},
    {{"--seed", "1", "--frames", "5", "--trace", "--png", "a.png"},
     OptionsResult::Error,
     "unknown option '--trace'"},
    {{"--seed", "1", "--frames", "5", "--png"}, OptionsResult::Error, "--png needs a file name"},
    {{"--seed", "1", "--frames", "5", "--webp", ""},
     OptionsResult::Error,
     "--webp needs a file name"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--every", "0"},
     OptionsResult::Error,
     "--every must be a whole number from 1 to 3600, not '0'"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--every"},
     OptionsResult::Error,
     "--every needs a value"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--scale", "0"},
     OptionsResult::Error,
     "--scale must be a number above 0 and at most 2, not '0'"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--scale", "2.5"},
     OptionsResult::Error,
     "--scale must be a number above 0 and at most 2, not '2.5'"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--scale", "half"},
     OptionsResult::Error,
     "--scale must be a number above 0 and at most 2, not 'half'"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--scale", "nan"},
     OptionsResult::Error,
     "--scale must be a number above 0 and at most 2, not 'nan'"},
    {{"--seed", "1", "--frames", "5", "--png", "a.png", "--from", "2"},
     OptionsResult::Error,
     "--from starts the animation: give --webp FILE too"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--from", "5"},
     OptionsResult::Error,
     "--from 5 leaves the animation no frame of the 5 run"},
    {{"--seed", "1", "--frames", "5", "--webp", "a.webp", "--from", "-1"},
     OptionsResult::Error,
     "--from must be a whole number from 0 to 2147483647, not '-1'"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, RenderOptionsTable, ::testing::ValuesIn(kCases));

}  // namespace

}  // namespace tolv
