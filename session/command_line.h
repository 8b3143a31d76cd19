#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// A program's command line, read option by option. Every reader of a value returns false
// with one line in error (no program name, no line end) when the value is missing or wrong.

struct CommandLine {
  int argc;
  const char* const* argv;
  int next;  // the next argument to read
  char* error;
  size_t errorSize;
};

CommandLine BeginCommandLine(int argc, const char* const* argv, char* error, size_t errorSize);

// The next option, or nullptr after the last.
const char* NextOption(CommandLine* line);

bool IsOption(const char* option, const char* name);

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
