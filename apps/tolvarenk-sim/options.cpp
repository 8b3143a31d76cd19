/*
 * Turns the command line into a SimOptions, or into a request for help or a one-line error.
 * ParseOptions walks the arguments once from left to right through a Parser, which holds the read
 * position and the caller's error buffer. Numbers go through ReadWholeNumber, and the first bad
 * argument ends the walk. Whether the required options were given is checked only after the last
 * argument, so their order is free.
 */
#include "apps/tolvarenk-sim/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char kSimUsage[] =
    "usage: tolvarenk-sim --seed S --frames N [--script FILE] [--trace] [--log FILE] "
    "[--check]\n";

namespace {

// The --seed message spells this bound out as text, so the two have to change together.
constexpr long long kMaxSeed = 32767;

// Writes value only on success. Empty text fails the first test, since its terminator is below
// '0'; leading zeros pass, so "007" gives 7.
bool ReadWholeNumber(const char* text, long long high, int32_t* value) {
  if (text[0] < '0' || text[0] > '9') return false;  // no sign, no blank
  long long result = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
    result = result * 10 + (*p - '0');
    // Tested after every digit, so result cannot overflow however long the text is: with high
    // 32767, "32768" passes as 3276 and fails on the 8.
    if (result > high) return false;
  }
  *value = static_cast<int32_t>(result);
  return true;
}

struct Parser {
  int argc;
  const char* const* argv;
  int next;
  char* error;
  size_t errorSize;

  // A format with a single %s leaves b unused, which snprintf allows. Returning Error lets callers
  // fail in one statement.
  OptionsResult Fail(const char* format, const char* a, const char* b = "") {
    std::snprintf(error, errorSize, format, a, b);
    return OptionsResult::Error;
  }

  // The argument after option argv[next - 1], or nullptr when there is none.
  const char* Value() { return next < argc ? argv[next++] : nullptr; }
};

bool Is(const char* option, const char* name) {
  return std::strcmp(option, name) == 0;
}

}  // namespace

// The paths stored in options point into argv, so argv must outlive them. A repeated option
// overwrites its earlier value.
OptionsResult ParseOptions(int argc, const char* const* argv, SimOptions* options, char* error,
                           size_t errorSize) {
  *options = SimOptions{};
  Parser parser{argc, argv, 1, error, errorSize};
  bool haveFrames = false;
  while (parser.next < argc) {
    const char* option = argv[parser.next++];
    // Returns at once: later arguments are not looked at and the required options may be missing,
    // but an error further left is reported first.
    if (Is(option, "--help") || Is(option, "-h")) return OptionsResult::Help;
    if (Is(option, "--trace")) {
      options->trace = true;
    } else if (Is(option, "--check")) {
      options->check = true;
    } else if (Is(option, "--seed")) {
      // Takes the next argument whatever it looks like: "--seed --trace" reads "--trace" as the
      // value and fails as a number.
      const char* value = parser.Value();
      if (value == nullptr) return parser.Fail("%s needs a value", option);
      if (!ReadWholeNumber(value, kMaxSeed, &options->seed)) {
        return parser.Fail("%s must be a whole number from 0 to 32767, not '%s'", option, value);
      }
      options->seedGiven = true;
    } else if (Is(option, "--frames")) {
      const char* value = parser.Value();
      if (value == nullptr) return parser.Fail("%s needs a value", option);
      if (!ReadWholeNumber(value, INT32_MAX, &options->frames)) {
        return parser.Fail("%s must be a whole number from 0 to 2147483647, not '%s'", option,
                           value);
      }
      haveFrames = true;
    } else if (Is(option, "--script") || Is(option, "--log")) {
      const char* value = parser.Value();
      if (value == nullptr || value[0] == '\0') return parser.Fail("%s needs a file name", option);
      (Is(option, "--script") ? options->scriptPath : options->logPath) = value;
    } else {
      return parser.Fail("unknown option '%s'", option);
    }
  }
  // A script path lifts the need for --seed; seedGiven stays false, so a missing seed can be told
  // from an explicit 0.
  if (!options->seedGiven && options->scriptPath == nullptr)
    return parser.Fail("%s is required", "--seed");
  if (!haveFrames) return parser.Fail("%s is required", "--frames");
  return OptionsResult::Run;
}
