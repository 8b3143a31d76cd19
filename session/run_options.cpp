#include "session/run_options.h"

#include <cstdint>

#include "session/command_line.h"

namespace tolv {

const char kSimUsage[] =
    "usage: tolvarenk-sim --seed S --frames N [--script FILE] [--trace] [--log FILE] "
    "[--check]\n"
    "                     [--ignore-checks]\n"
    "       tolvarenk-sim --verify FILE [--log FILE] [--check]\n";

bool ReadScriptedRunOption(CommandLine* line, const char* option, SimOptions* options, bool* read) {
  if (IsOption(option, "--seed")) {
    *read = ReadSeedValue(line, option, &options->seed);
    options->seedGiven = true;
  } else if (IsOption(option, "--frames")) {
    *read = ReadWholeNumberValue(line, option, 0, INT32_MAX, &options->frames);
    options->framesGiven = true;
  } else if (IsOption(option, "--script")) {
    *read = ReadFileValue(line, option, &options->scriptPath);
  } else if (IsOption(option, "--log")) {
    *read = ReadFileValue(line, option, &options->logPath);
  } else if (IsOption(option, "--ignore-checks")) {
    options->ignoreChecks = true;
  } else {
    return false;
  }
  return true;
}

bool CheckScriptedRunOptions(CommandLine* line, const SimOptions& options) {
  if (!options.seedGiven && options.scriptPath == nullptr) {
    return FailCommandLine(line, "--seed is required");
  }
  if (!options.framesGiven) return FailCommandLine(line, "--frames is required");
  return true;
}

OptionsResult ParseOptions(int argc, const char* const* argv, SimOptions* options, char* error,
                           size_t errorSize) {
  *options = SimOptions{};
  const char* verifyPath = nullptr;
  CommandLine line = BeginCommandLine(argc, argv, error, errorSize);
  while (const char* option = NextOption(&line)) {
    if (IsOption(option, "--help") || IsOption(option, "-h")) return OptionsResult::Help;
    bool read = true;
    if (IsOption(option, "--trace")) {
      options->trace = true;
    } else if (IsOption(option, "--check")) {
      options->check = true;
    } else if (IsOption(option, "--verify")) {
      read = ReadFileValue(&line, option, &verifyPath);
    } else if (!ReadScriptedRunOption(&line, option, options, &read)) {
      read = FailCommandLine(&line, "unknown option '%s'", option);
    }
    if (!read) return OptionsResult::Error;
  }
  if (verifyPath != nullptr) {
    // The recording to its end: as long as it has lines, with every check compared.
    if (options->scriptPath != nullptr || options->framesGiven || options->trace ||
        options->ignoreChecks) {
      FailCommandLine(&line, "--verify takes no --script, --frames, --trace or --ignore-checks");
      return OptionsResult::Error;
    }
    options->verify = true;
    options->scriptPath = verifyPath;
    options->frames = INT32_MAX;
    options->framesGiven = true;
  }
  return CheckScriptedRunOptions(&line, *options) ? OptionsResult::Run : OptionsResult::Error;
}

}  // namespace tolv
