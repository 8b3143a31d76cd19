#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// A program's command line, read option by option. Every reader of a value returns false
// with one line in error (no program name, no line end) when the value is missing or wrong.

constexpr int kMaxOptionsGiven = 32;

struct CommandLine {
  int argc;
  const char* const* argv;
  int next;  // the next argument to read
  char* error;
  size_t errorSize;
  const char* given[kMaxOptionsGiven];  // the options read so far, to refuse one given twice
  int givenCount;
};

CommandLine BeginCommandLine(int argc, const char* const* argv, char* error, size_t errorSize);

// The next option, or nullptr after the last.
const char* NextOption(CommandLine* line);

bool IsOption(const char* option, const char* name);

// What every program does with an option before reading it as its own: --help (or -h) and
// --version are answered, and only when given alone; an option given a second time is
// refused (the message says so), as it would silently override the first.
enum class OptionKind { Own, Help, Version, Refused };
OptionKind SortOption(CommandLine* line, const char* option);

// A whole number from low (at least 0) to high, digits only.
bool ReadWholeNumberValue(CommandLine* line, const char* option, int32_t low, int32_t high,
                          int32_t* value);
// A seed for the first vessel, 0..32,767.
bool ReadSeedValue(CommandLine* line, const char* option, int32_t* seed);
// A decimal number above 0 and at most high.
bool ReadPositiveValue(CommandLine* line, const char* option, float high, float* value);
// A file name, not empty.
bool ReadFileValue(CommandLine* line, const char* option, const char** path);

// Writes the message and returns false.
bool FailCommandLine(CommandLine* line, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

}  // namespace tolv
