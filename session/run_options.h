#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// The runner's command line:
//   tolvarenk-sim --seed S --frames N [--script FILE] [--trace] [--log FILE] [--check]
//                 [--ignore-checks]
//   tolvarenk-sim --verify FILE [--log FILE] [--check]
// --seed may be left out when the script has a seed line.

struct SimOptions {
  int32_t seed;    // slot 0's random source, 0..32,767
  bool seedGiven;  // false: the script's seed line gives it
  int32_t frames;  // frames to run, numbered from 0
  bool framesGiven;
  const char* scriptPath;  // nullptr: no input
  const char* logPath;     // nullptr: the debug log is dropped
  bool trace;              // one line of state per frame on standard output
  bool check;              // verify the world after every frame
  bool ignoreChecks;       // play a recording of other frames, its check lines unread
  bool verify;             // play the script to its end and say whether it verified
};

enum class OptionsResult { Run, Help, Error };

OptionsResult ParseOptions(int argc, const char* const* argv, SimOptions* options, char* error,
                           size_t errorSize);

extern const char kSimUsage[];

// For programs that take a scripted run's options among their own.
struct CommandLine;
// Reads --seed, --frames, --script, --log or --ignore-checks into options: false when
// option is none of them; *read tells whether its value was good.
bool ReadScriptedRunOption(CommandLine* line, const char* option, SimOptions* options, bool* read);
// After the last option: false, with the message, when the seed or the frame count is
// missing (a script may give the seed).
bool CheckScriptedRunOptions(CommandLine* line, const SimOptions& options);

}  // namespace tolv
