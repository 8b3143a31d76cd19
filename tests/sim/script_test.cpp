/*
 * Runs script text through ParseScript and checks the events, checks, seed and maker it yields, or
 * the exact error line it reports. The Parse helper owns the storage that the parser fills and
 * returns copies of what was used. Valid texts come first, then a table of refusals, the storage
 * and size limits, and the choice of a seed from command line, script and fallback. Near the end a
 * recording is cut at every byte, to show that a file broken off in mid-line still yields its
 * whole lines.
 */
#include "session/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace tolv {

namespace {

// Holds copies of the parser's output, since the storage it wrote to is gone once the helper
// returns. After a failure, events and checks hold what was stored before the faulty line. Seed
// and maker count only when their flags are set.
struct Parsed {
  bool ok;
  std::vector<ScriptEvent> events;
  std::vector<ScriptCheck> checks;
  std::string error;
  bool hasSeed;
  int32_t seed;
  bool hasMaker;
  ScriptMaker maker;
};

// The small default capacities suit the short texts used here; the tests of the limits pass their
// own.
Parsed Parse(const std::string& text, size_t capacity = 64, size_t checkCapacity = 8) {
  std::vector<ScriptEvent> storage(capacity);
  std::vector<ScriptCheck> checks(checkCapacity);
  // The parser writes into arrays owned by the caller and allocates none for the script, so each
  // capacity must match its vector's size.
  Script script{storage.data(), capacity, 0};
  script.checks = checks.data();
  script.checkCapacity = checkCapacity;
  char error[256];
  Parsed parsed;
  parsed.ok = ParseScript(text.data(), text.size(), "play.script", &script, error, sizeof error);
  // Only the first count entries were filled; the rest of the storage is default values and is
  // left out.
  parsed.events.assign(storage.begin(), storage.begin() + script.count);
  parsed.checks.assign(checks.begin(), checks.begin() + script.checkCount);
  // The buffer is read after a success too, so ParseScript has to leave an empty string in it
  // then.
  parsed.error = error;
  parsed.hasSeed = script.hasSeed;
  parsed.seed = script.seed;
  parsed.hasMaker = script.hasMaker;
  parsed.maker = script.maker;
  return parsed;
}

TEST(ParseScript, ReadsEveryEventKindAndSkipsBlankAndCommentLines) {
  // The text mixes spaces, tabs, a CRLF line end, indented comments and a last line without an
  // end, all of which must parse alike. Two events in frame 5 show that a frame may hold several.
  const Parsed parsed = Parse(
      "# a comment\n"
      "\n"
      "0 left 10 20\n"
      "   \t\n"
      "  # an indented comment\n"
      "5\tright -3 65535\r\n"
      "5 key 32\n"
      "900 wheel -120");  // no line end on the last line
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // Stops the test on a wrong count, so that the loop below cannot index past the end.
  ASSERT_EQ(parsed.events.size(), 4u);
  // Events with one number keep it in a and leave b at 0.
  const ScriptEvent expected[] = {{0, ScriptEventKind::Left, 10, 20},
                                  {5, ScriptEventKind::Right, -3, 65535},
                                  {5, ScriptEventKind::Key, 32, 0},
                                  {900, ScriptEventKind::Wheel, -120, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(parsed.events[i].frame, expected[i].frame) << i;
    EXPECT_EQ(parsed.events[i].kind, expected[i].kind) << i;
    EXPECT_EQ(parsed.events[i].a, expected[i].a) << i;
    EXPECT_EQ(parsed.events[i].b, expected[i].b) << i;
  }
  EXPECT_EQ(parsed.error, "");
}

TEST(ParseScript, EmptyTextIsAnEmptyScript) {
  const Parsed parsed = Parse("");
  EXPECT_TRUE(parsed.ok);
  EXPECT_TRUE(parsed.events.empty());
  EXPECT_FALSE(parsed.hasSeed);
}

TEST(ParseScript, ReadsTheSeedLineBeforeTheFirstEvent) {
  // Comments and blank lines may stand before the seed line, and it may be indented, use a tab and
  // end in CRLF.
  const Parsed parsed = Parse("# recorded\n\n  seed\t32767\r\n0 left 1 2\n");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_TRUE(parsed.hasSeed);
  EXPECT_EQ(parsed.seed, 32767);
  ASSERT_EQ(parsed.events.size(), 1u);
  EXPECT_EQ(parsed.events[0].kind, ScriptEventKind::Left);
}

TEST(ParseScript, ReadsTheMakerAndTheCheckLinesInTheirFrames) {
  // In frame 2 the event stands before the check, the order required within one frame. Frame 3 has
  // an event but no check, so checks need not follow every frame that has events.
  const Parsed parsed = Parse(
      "seed 9\n"
      "maker tolvarenk-web 1.2.3-rc1 frames 7\n"
      "0 check 0000000000000000\n"
      "2 left 512 384\n"
      "2 check ffffffffffffffff\n"
      "3 key 32\n"
      "625 check 0123456789abcdef\n");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_TRUE(parsed.hasMaker);
  EXPECT_STREQ(parsed.maker.program, "tolvarenk-web");
  EXPECT_STREQ(parsed.maker.version, "1.2.3-rc1");
  EXPECT_EQ(parsed.maker.frames, 7);
  ASSERT_EQ(parsed.checks.size(), 3u);
  EXPECT_EQ(parsed.checks[0].frame, 0);
  EXPECT_EQ(parsed.checks[0].hash, 0u);
  EXPECT_EQ(parsed.checks[1].frame, 2);
  // All zeros and all f's are the ends of the 64-bit range, so a hash read into a narrower or
  // signed type would show up here.
  EXPECT_EQ(parsed.checks[1].hash, 0xffffffffffffffffull);
  EXPECT_EQ(parsed.checks[2].frame, 625);
  EXPECT_EQ(parsed.checks[2].hash, 0x0123456789abcdefull);
  // Check lines go to their own list and are not counted as events.
  EXPECT_EQ(parsed.events.size(), 2u);
}

TEST(ParseScript, AScriptWithoutMakerOrChecksHasNone) {
  const Parsed parsed = Parse("seed 9\n2 left 512 384\n");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_FALSE(parsed.hasMaker);
  EXPECT_TRUE(parsed.checks.empty());
}

// What the recording writes, the parser reads back.
TEST(ParseScript, ReadsBackTheLinesTheRecordingFormats) {
  char maker[80];
  char check[80];
  FormatMakerLine("tolvarenk", "1.0.0", 2, maker, sizeof maker);
  // This hash begins with zero digits, which must be written out: the parser accepts exactly 16
  // digits and would refuse a shortened number.
  FormatCheckLine(ScriptCheck{1250, 0x00ab00cd00ef0012ull}, check, sizeof check);
  EXPECT_STREQ(maker, "maker tolvarenk 1.0.0 frames 2\n");
  EXPECT_STREQ(check, "1250 check 00ab00cd00ef0012\n");
  // The maker line has to come first, because a check line without one before it is refused.
  const Parsed parsed = Parse(std::string(maker) + check);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_STREQ(parsed.maker.program, "tolvarenk");
  ASSERT_EQ(parsed.checks.size(), 1u);
  EXPECT_EQ(parsed.checks[0].frame, 1250);
  EXPECT_EQ(parsed.checks[0].hash, 0x00ab00cd00ef0012ull);
}

TEST(ParseScript, AcceptsTheLimitsOfEveryNumber) {
  // Each range is tried at its ends: coordinates from -32768 to 65535, key codes from 1 to 255,
  // wheel amounts from -32768 to 32767 and frames up to 2147483647. The table of errors holds
  // values one step outside most of these.
  const Parsed parsed = Parse(
      "0 left -32768 65535\n"
      "0 key 1\n"
      "0 key 255\n"
      "0 wheel -32768\n"
      "2147483647 wheel 32767\n");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  ASSERT_EQ(parsed.events.size(), 5u);
  EXPECT_EQ(parsed.events[0].a, -32768);
  EXPECT_EQ(parsed.events[4].frame, 2147483647);
}

// A byte-order mark, as Windows editors save UTF-8, opens the text and nothing else.
TEST(ParseScript, SkipsAByteOrderMarkAtTheStartOnly) {
  const std::string mark = "\xEF\xBB\xBF";
  // The mark must vanish with either kind of line end, or the first word would not be recognised
  // as "seed".
  for (const std::string& text : {mark + "seed 7\r\n3 key 32\r\n", mark + "seed 7\n3 key 32"}) {
    const Parsed parsed = Parse(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_TRUE(parsed.hasSeed);
    EXPECT_EQ(parsed.seed, 7);
    ASSERT_EQ(parsed.events.size(), 1u);
    EXPECT_EQ(parsed.events[0].frame, 3);
  }
  const Parsed onlyMark = Parse(mark);
  EXPECT_TRUE(onlyMark.ok) << onlyMark.error;
  EXPECT_TRUE(onlyMark.events.empty());
  // Without a seed line the mark touches the frame number itself, which must still read as 0.
  const Parsed markedEvent = Parse(mark + "0 left 1 2\n");
  ASSERT_TRUE(markedEvent.ok) << markedEvent.error;
  EXPECT_EQ(markedEvent.events.size(), 1u);
}

struct ErrorCase {
  // A std::string rather than a C string, since one case holds a zero byte that must reach the
  // parser.
  std::string text;
  std::string message;  // the whole error line
};

// The message identifies a failing case better than the text, which may hold line breaks and
// unprintable bytes.
std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
  return out << c.message;
}

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrors, NameTheFileTheLineAndTheFault) {
  const Parsed parsed = Parse(GetParam().text);
  EXPECT_FALSE(parsed.ok);
  // The full line is compared, including the file name and the line number.
  EXPECT_EQ(parsed.error, GetParam().message);
}

const ErrorCase kErrorCases[] = {
    {"x left 1 2", "play.script:1: expected a frame number from 0 to 2147483647, not 'x'"},
    {"-1 left 1 2", "play.script:1: expected a frame number from 0 to 2147483647, not '-1'"},
    {"2147483648 key 32",
     "play.script:1: expected a frame number from 0 to 2147483647, not '2147483648'"},
    {"0 key 32\n\n3", "play.script:3: frame 3 has no event"},
    {"0 jump 1 2",
     "play.script:1: unknown event 'jump' (expected left, right, key, wheel or check)"},
    {"0 LEFT 1 2",
     "play.script:1: unknown event 'LEFT' (expected left, right, key, wheel or check)"},
    {"0 left 1", "play.script:1: left takes 2 numbers"},
    {"0 right 1 2 3", "play.script:1: right takes 2 numbers"},
    {"0 left 1 2 3 4 5", "play.script:1: left takes 2 numbers"},
    {"0 key", "play.script:1: key takes 1 number"},
    {"0 wheel 120 120", "play.script:1: wheel takes 1 number"},
    {"0 left 1.5 2", "play.script:1: X must be a whole number from -32768 to 65535, not '1.5'"},
    {"0 left 1 65536", "play.script:1: Y must be a whole number from -32768 to 65535, not '65536'"},
    {"0 left -32769 0",
     "play.script:1: X must be a whole number from -32768 to 65535, not '-32769'"},
    {"0 key 0", "play.script:1: the key code must be a whole number from 1 to 255, not '0'"},
    {"0 key -5", "play.script:1: the key code must be a whole number from 1 to 255, not '-5'"},
    {"0 key 256", "play.script:1: the key code must be a whole number from 1 to 255, not '256'"},
    {"0 wheel --1",
     "play.script:1: the wheel amount must be a whole number from -32768 to 32767, not '--1'"},
    {"0 wheel -",
     "play.script:1: the wheel amount must be a whole number from -32768 to 32767, not '-'"},
    {"0 wheel " + std::string(30, '9'),
     "play.script:1: the wheel amount must be a whole number from -32768 to 32767, not '" +
         std::string(24, '9') + "...'"},
    {std::string("0 key 3\0", 8),
     "play.script:1: the key code must be a whole number from 1 to 255, not '3?'"},
    {"5 key 32\n7 key 32\n3 key 32",
     "play.script:3: frame 3 comes after frame 7: events must be in frame order"},
    {"seed 1\n# again\nseed 1", "play.script:3: a second seed line (the first is line 1)"},
    {"0 key 32\nseed 1", "play.script:2: the seed line must come before every event"},
    {"seed", "play.script:1: seed takes 1 number"},
    {"seed 1 2", "play.script:1: seed takes 1 number"},
    {"seed 32768", "play.script:1: the seed must be a whole number from 0 to 32767, not '32768'"},
    {"seed -1", "play.script:1: the seed must be a whole number from 0 to 32767, not '-1'"},
    {"seed 1\n\xEF\xBB\xBF"
     "0 key 32",
     "play.script:2: expected a frame number from 0 to 2147483647, not '???0'"},
    {"\xEF\xBB"
     "0 key 32",
     "play.script:1: expected a frame number from 0 to 2147483647, not '??0'"},
    {"SEED 1", "play.script:1: expected a frame number from 0 to 2147483647, not 'SEED'"},
    // The maker line
    {"maker tolvarenk 1.0.0 frames 2\nmaker tolvarenk 1.0.0 frames 2",
     "play.script:2: a second maker line (the first is line 1)"},
    {"0 key 32\nmaker tolvarenk 1.0.0 frames 2",
     "play.script:2: the maker line must come before every event"},
    {"maker tolvarenk 1.0.0 frames 2\n0 check 0123456789abcdef\nseed 1",
     "play.script:3: the seed line must come before every event"},
    {"maker tolvarenk 1.0.0 2",
     "play.script:1: maker takes a program, its version, 'frames' and a number"},
    {"maker tolvarenk 1.0.0 version 2",
     "play.script:1: maker takes a program, its version, 'frames' and a number"},
    {"maker tolvarenk 1.0.0 frames 2 extra",
     "play.script:1: maker takes a program, its version, 'frames' and a number"},
    {"maker " + std::string(32, 'a') + " 1.0.0 frames 2",
     "play.script:1: the program must be 1 to 31 printable characters, not '" +
         std::string(24, 'a') + "...'"},
    {std::string("maker tolvarenk 1.0\x01 frames 2"),
     "play.script:1: the version must be 1 to 31 printable characters, not '1.0?'"},
    {"maker tolvarenk 1.0.0 frames 0",
     "play.script:1: the frames version must be a whole number from 1 to 999999, not '0'"},
    // Check lines
    {"0 check 0123456789abcdef", "play.script:1: a check line needs a maker line before it"},
    {"maker t 1 frames 1\n5 check 0123456789abcdef\n5 check 0123456789abcdef",
     "play.script:3: a second check of frame 5"},
    {"maker t 1 frames 1\n5 check 0123456789abcdef\n5 key 32",
     "play.script:3: an event of frame 5 after its check: a frame's events come first"},
    {"maker t 1 frames 1\n5 key 32\n4 check 0123456789abcdef",
     "play.script:3: frame 4 comes after frame 5: events must be in frame order"},
    {"maker t 1 frames 1\n5 check 0123456789abcde",
     "play.script:2: the check's hash must be 16 hex digits 0-9 a-f, not '0123456789abcde'"},
    {"maker t 1 frames 1\n5 check 0123456789ABCDEF",
     "play.script:2: the check's hash must be 16 hex digits 0-9 a-f, not '0123456789ABCDEF'"},
    {"maker t 1 frames 1\n5 check 0123456789abcdefa",
     "play.script:2: the check's hash must be 16 hex digits 0-9 a-f, not '0123456789abcdefa'"},
    {"maker t 1 frames 1\n5 check", "play.script:2: check takes 1 hash"},
    {"maker t 1 frames 1\n5 check 0123456789abcdef 1", "play.script:2: check takes 1 hash"},
};

INSTANTIATE_TEST_SUITE_P(Lines, ScriptErrors, ::testing::ValuesIn(kErrorCases));

TEST(ParseScript, RefusesMoreEventsThanTheStorageHolds) {
  const Parsed parsed = Parse("0 key 32\n# skipped\n1 key 32\n2 key 32\n", 2);
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.error, "play.script:4: too many events (at most 2)");
  // The events that did fit are still there after the failure.
  EXPECT_EQ(parsed.events.size(), 2u);
}

TEST(ParseScript, RefusesMoreChecksThanTheStorageHolds) {
  const Parsed parsed =
      Parse("maker t 1 frames 1\n0 check 0000000000000000\n1 check 0000000000000001\n", 64, 1);
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.error, "play.script:3: too many check lines (at most 1)");
}

TEST(ParseScript, RefusesAnOversizeScriptBeforeReadingIt) {
  // Blank lines alone would parse as an empty script, so only the size can be the reason for
  // refusing this one. The message has no line number because no line has been read.
  const std::string text(kMaxScriptBytes + 1, '\n');
  const Parsed parsed = Parse(text);
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.error, "play.script: script too large (4194305 bytes, at most 4194304)");
}

struct SeedCase {
  // Empty when no --seed was given. An optional is needed because 0 is itself a valid seed.
  std::optional<int32_t> given;
  const char* script;
  std::optional<int32_t> fallback;  // the clock's, for the window and the page
  bool ok;
  // Compared only when ok is true; otherwise the error is compared instead.
  int32_t chosen;
  std::string error;
};

// Prints the three sources of the seed for a failing row.
std::ostream& operator<<(std::ostream& out, const SeedCase& c) {
  return out << (c.given ? "--seed " + std::to_string(*c.given) : "no --seed") << ", "
             << c.script << (c.fallback ? ", with a fallback" : "");
}

class SeedChoice : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedChoice, TakesTheCommandLineThenTheSeedLineThenTheFallbackButNeverTwoDifferentSeeds) {
  const SeedCase& c = GetParam();
  const std::string text = c.script;
  // With no storage at all the script can still hold a seed line and comments; an event in one of
  // these rows would be refused as too many.
  Script script{nullptr, 0, 0};
  char error[128] = "";
  ASSERT_TRUE(ParseScript(text.data(), text.size(), "play.script", &script, error, sizeof error));
  // No valid seed is negative, so a result that ChooseSeed left untouched cannot pass as a right
  // answer.
  int32_t chosen = -1;
  EXPECT_EQ(ChooseSeed(c.given, script, "play.script", c.fallback, &chosen, error, sizeof error),
            c.ok);
  if (c.ok) {
    EXPECT_EQ(chosen, c.chosen);
  } else {
    EXPECT_EQ(std::string(error), c.error);
  }
}

// A command-line seed may repeat the script's, as with 77 and 77, but 0 against 77 is refused, and
// a fallback of 12 does not settle that conflict. The fallback is used only when neither of the
// others is there: with "# no seed" it gives 12, with "seed 77" it is ignored. Without any of the
// three the choice fails.
const SeedCase kSeedCases[] = {
    {5, "", {}, true, 5, ""},
    {{}, "seed 77\n", {}, true, 77, ""},
    {77, "seed 77\n", {}, true, 77, ""},
    {0, "seed 77\n", {}, false, 0, "--seed 0 differs from the seed line of play.script (seed 77)"},
    {0, "seed 77\n", 12, false, 0, "--seed 0 differs from the seed line of play.script (seed 77)"},
    {{}, "# no seed\n", {}, false, 0, "--seed is required when the script has no seed line"},
    {{}, "# no seed\n", 12, true, 12, ""},
    {{}, "seed 77\n", 12, true, 77, ""},
    {5, "# no seed\n", 12, true, 5, ""},
};

INSTANTIATE_TEST_SUITE_P(Seeds, SeedChoice, ::testing::ValuesIn(kSeedCases));

// Compares all four fields, so an event whose last number was cut short counts as different.
bool SameEvent(const ScriptEvent& a, const ScriptEvent& b) {
  return a.frame == b.frame && a.kind == b.kind && a.a == b.a && a.b == b.b;
}

// A recording cut short anywhere (a crash while a line was being written) keeps every whole
// line it had: the cut line is either refused by its number or read as one more event.
TEST(ParseScript, ARecordingCutAnywhereKeepsItsWholeLinesOrNamesTheCutOne) {
  // Ten lines: the seed, the maker, five events, two checks and a closing comment, so that a cut
  // can fall inside every kind of line.
  const std::string recording =
      "seed 77\nmaker tolvarenk 1.0.0 frames 2\n0 check 00000000deadbeef\n20 left 512 384\n"
      "61 right 700 384\n90 key 32\n95 wheel 120\n139 check 0123456789abcdef\n140 key 27\n"
      "# frames 140 vessels 1 score 0 over 0\n";
  // The uncut recording gives the events that every shorter text is measured against, so it must
  // parse first.
  const Parsed whole = Parse(recording);
  ASSERT_TRUE(whole.ok) << whole.error;
  ASSERT_EQ(whole.events.size(), 5u);
  ASSERT_EQ(whole.checks.size(), 2u);
  // The events' lines, by their number (from 1).
  const size_t eventLine[] = {4, 5, 6, 7, 9};
  // Starts at 0, the empty text, and stops one byte short of the whole.
  for (size_t cut = 0; cut < recording.size(); ++cut) {
    const std::string text = recording.substr(0, cut);
    size_t wholeLines = 0;
    // A line counts as whole once its line end is present, so the cut line is always number
    // wholeLines + 1.
    for (char c : text) wholeLines += c == '\n';
    size_t wholeEvents = 0;
    for (size_t line : eventLine) wholeEvents += line <= wholeLines;
    const Parsed parsed = Parse(text);
    if (!parsed.ok) {
      EXPECT_EQ(parsed.error.rfind("play.script:" + std::to_string(wholeLines + 1) + ": ", 0), 0u)
          << "cut at " << cut << ": " << parsed.error;
    } else {
      EXPECT_GE(parsed.events.size(), wholeEvents) << "cut at " << cut;
      // A cut line may still be valid with a shorter number: "90 key 3" reads as key 3 instead of
      // 32. That allows one event beyond the whole ones, which is why its values are not compared
      // below.
      EXPECT_LE(parsed.events.size(), wholeEvents + 1) << "cut at " << cut;
    }
    // The second condition keeps the index in range if a refused text stored fewer events.
    for (size_t i = 0; i < wholeEvents && i < parsed.events.size(); ++i) {
      EXPECT_TRUE(SameEvent(parsed.events[i], whole.events[i])) << "cut at " << cut << ", " << i;
    }
    if (parsed.ok) {
      // Six characters make "seed 7", which is already a valid line though the recorded seed was
      // 77. Shorter pieces of the line are refused and do not get here, and the empty text has no
      // seed.
      EXPECT_EQ(parsed.hasSeed, cut >= 6) << "cut at " << cut;  // "seed 7" on
      // A line cut at its very end is whole: the maker's and the checks' last field has one
      // length only.
      auto whole = [&](size_t line) {
        size_t end = 0;
        for (size_t n = 0; n < line; ++n) end = recording.find('\n', n == 0 ? 0 : end + 1);
        return cut >= end;
      };
      EXPECT_EQ(parsed.hasMaker, whole(2)) << "cut at " << cut;
      EXPECT_EQ(parsed.checks.size(), size_t{whole(3)} + size_t{whole(8)}) << "cut at " << cut;
    }
  }
}

TEST(ParseScript, TruncatesTheMessageToTheCallersBuffer) {
  const std::string text = "0 jump 1 2";
  ScriptEvent storage[1];
  Script script{storage, 1, 0};
  // Twelve bytes hold 11 characters and the terminator, exactly the length of "play.script". The
  // rest of the message is dropped and the string still ends properly.
  char error[12];
  EXPECT_FALSE(ParseScript(text.data(), text.size(), "play.script", &script, error, sizeof error));
  EXPECT_EQ(std::string(error), "play.script");
}

}  // namespace

}  // namespace tolv
