#include "session/run_options.h"

#include <cstdint>

#include "session/command_line.h"

const char kSimUsage[] =
    "usage: tolvarenk-sim --seed S --frames N [--script FILE] [--trace] [--log FILE] "
    "[--check]\n";

OptionsResult ParseOptions(int argc, const char* const* argv, SimOptions* options, char* error,
                           size_t errorSize) {
  *options = SimOptions{};
  CommandLine line = BeginCommandLine(argc, argv, error, errorSize);
  bool haveFrames = false;
  while (const char* option = NextOption(&line)) {
    if (IsOption(option, "--help") || IsOption(option, "-h")) return OptionsResult::Help;
    bool read = true;
    if (IsOption(option, "--trace")) {
      options->trace = true;
    } else if (IsOption(option, "--check")) {
      options->check = true;
    } else if (IsOption(option, "--seed")) {
      read = ReadSeedValue(&line, option, &options->seed);
      options->seedGiven = true;
    } else if (IsOption(option, "--frames")) {
      read = ReadWholeNumberValue(&line, option, 0, INT32_MAX, &options->frames);
      haveFrames = true;
    } else if (IsOption(option, "--script")) {
      read = ReadFileValue(&line, option, &options->scriptPath);
    } else if (IsOption(option, "--log")) {
      read = ReadFileValue(&line, option, &options->logPath);
    } else {
      read = FailCommandLine(&line, "unknown option '%s'", option);
    }
    if (!read) return OptionsResult::Error;
  }
  if (!options->seedGiven && options->scriptPath == nullptr) {
    FailCommandLine(&line, "--seed is required");
    return OptionsResult::Error;
  }
  if (!haveFrames) {
    FailCommandLine(&line, "--frames is required");
    return OptionsResult::Error;
  }
  return OptionsResult::Run;
}
