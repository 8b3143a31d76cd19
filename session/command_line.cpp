/*
 * Walks the arguments once, left to right, through the shared index next, so a value must be read
 * right after its option. NextOption fetches an option, SortOption screens it, and the Read
 * functions take its value. A failed read leaves a message in the caller's buffer and the output
 * value untouched.
 */
#include "session/command_line.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "session/script.h"

namespace tolv {

namespace {

bool ReadDigits(const char* text, int64_t high, int64_t* value) {
  if (text[0] < '0' || text[0] > '9') return false;  // no sign, no blank
  int64_t result = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
    result = result * 10 + (*p - '0');
    // Checked after each digit, so result is at most high before the next multiplication and a
    // long number cannot overflow. With high 500, 5000 stops at its fourth digit.
    if (result > high) return false;
  }
  *value = result;
  return true;
}

// The argument after the option, or nullptr (with the message) when there is none.
const char* Value(CommandLine* line, const char* option) {
  // Takes whatever comes next, even another option's name, which the number checks then refuse.
  if (line->next < line->argc) return line->argv[line->next++];
  FailCommandLine(line, "%s needs a value", option);
  return nullptr;
}

}  // namespace

CommandLine BeginCommandLine(int argc, const char* const* argv, char* error, size_t errorSize) {
  if (errorSize > 0) error[0] = '\0';
  // Index 1 skips the program's name. argv and error are kept as pointers, so both must outlive
  // the CommandLine.
  return CommandLine{argc, argv, 1, error, errorSize, {}, 0};
}

const char* NextOption(CommandLine* line) {
  return line->next < line->argc ? line->argv[line->next++] : nullptr;
}

bool IsOption(const char* option, const char* name) {
  return std::strcmp(option, name) == 0;
}

OptionKind SortOption(CommandLine* line, const char* option) {
  const bool help = IsOption(option, "--help") || IsOption(option, "-h");
  if (help || IsOption(option, "--version")) {
    if (line->argc != 2) {
      FailCommandLine(line, "%s takes no other arguments", option);
      return OptionKind::Refused;
    }
    return help ? OptionKind::Help : OptionKind::Version;
  }
  for (int i = 0; i < line->givenCount; ++i) {
    if (IsOption(option, line->given[i])) {
      FailCommandLine(line, "%s is given twice", option);
      return OptionKind::Refused;
    }
  }
  // Every program knows fewer options than this, and refuses the first it does not know.
  if (line->givenCount < kMaxOptionsGiven) line->given[line->givenCount++] = option;
  // Own only means not seen before; whether the name is known is left to the caller.
  return OptionKind::Own;
}

bool ReadWholeNumberValue(CommandLine* line, const char* option, int32_t low, int32_t high,
                          int32_t* value) {
  const char* text = Value(line, option);
  if (text == nullptr) return false;
  int64_t number = 0;
  if (!ReadDigits(text, high, &number) || number < low) {
    return FailCommandLine(line, "%s must be a whole number from %d to %d, not '%s'", option, low,
                           high, text);
  }
  *value = static_cast<int32_t>(number);
  return true;
}

bool ReadSeedValue(CommandLine* line, const char* option, int32_t* seed) {
  return ReadWholeNumberValue(line, option, 0, kScriptMaxSeed, seed);
}

bool ReadPositiveValue(CommandLine* line, const char* option, float high, float* value) {
  const char* text = Value(line, option);
  if (text == nullptr) return false;
  char* end = nullptr;
  const double number = std::strtod(text, &end);
  // strtod also accepts inf and nan, and nan would pass both comparisons, so isfinite must stay. A
  // rest such as the x in 1.5x is refused through end.
  if (end == text || *end != '\0' || !std::isfinite(number) || number <= 0.0 || number > high) {
    return FailCommandLine(line, "%s must be a number above 0 and at most %g, not '%s'", option,
                           static_cast<double>(high), text);
  }
  *value = static_cast<float>(number);
  return true;
}

bool ReadFileValue(CommandLine* line, const char* option, const char** path) {
  if (line->next >= line->argc || line->argv[line->next][0] == '\0') {
    return FailCommandLine(line, "%s needs a file name", option);
  }
  *path = line->argv[line->next++];
  return true;
}

bool FailCommandLine(CommandLine* line, const char* format, ...) {
  // Without a buffer the failure still counts; only its message is lost. The result is false in
  // every case, so callers can return it directly.
  if (line->errorSize == 0) return false;
  va_list args;
  va_start(args, format);
  std::vsnprintf(line->error, line->errorSize, format, args);
  va_end(args);
  return false;
}

}  // namespace tolv
