#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "session/command_line.h"

namespace tolv {

// The runner's command line:
//   tolvarenk-sim --seed S --frames N [--script FILE] [--trace] [--log FILE] [--check]
//                 [--ignore-checks]
//   tolvarenk-sim --verify FILE [--log FILE] [--check]
//   tolvarenk-sim --help | --version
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

enum class OptionsResult { Run, Help, Version, Error };

OptionsResult ParseOptions(int argc, const char* const* argv, SimOptions* options, char* error,
                           size_t errorSize);

// The usage (for errors too) and "tolvarenk-sim VERSION".
extern const char kSimUsage[];
extern const char kSimVersion[];

// --help: the usage, every option, the script's lines, the closing line and the exit codes.
void WriteSimHelp(std::FILE* out);

// For --help of every program that plays a scripted run: the lines of the options
// ReadScriptedRunOption reads, and the script's lines.
extern const char kScriptedRunOptionsHelp[];
extern const char kScriptLinesHelp[];

// OptionKind as a scripted run's programs answer it; Run for their own options.
OptionsResult AnswerFor(OptionKind kind);

// For programs that take a scripted run's options among their own.
// Reads --seed, --frames, --script, --log or --ignore-checks into options: false when
// option is none of them; *read tells whether its value was good.
bool ReadScriptedRunOption(CommandLine* line, const char* option, SimOptions* options, bool* read);
// After the last option: false, with the message, when the seed or the frame count is
// missing (a script may give the seed).
bool CheckScriptedRunOptions(CommandLine* line, const SimOptions& options);

}  // namespace tolv
