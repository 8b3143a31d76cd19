#pragma once

#include <cstddef>

#include "session/log_file.h"
#include "session/run_files.h"
#include "session/run_options.h"
#include "session/script_file.h"

namespace tolv {

// What a scripted run does before its first frame and after its last, the same in every
// program that plays one. Failures are told in one line in the caller's error buffer,
// without the program's name.

// Reads the script (if any) and settles the seed: --seed, else the script's seed line.
bool LoadRunScript(SimOptions* options, ScriptFile* script, char* error, size_t errorSize);

// The run's script (if any) and its log (if any), claimed: nothing is written yet. The log
// may be neither the script nor another output. False, with every claim dropped, when it is
// refused.
bool ClaimScriptAndLog(const SimOptions& options, const ScriptFile& script, RunFiles* files,
                       RunFile** log, char* error, size_t errorSize);

// Sends the debug log to the claimed output, taking it, or drops it when output is nullptr;
// what was held (HoldDebugText) goes first.
bool StartDebugLog(RunFile* output, LogFile* log, char* error, size_t errorSize);

// A recording of other frames than this build's is refused, unless --ignore-checks plays
// it anyway; program names this build in the message.
bool AcceptRunScript(const SimOptions& options, const Script& script, const char* program,
                     char* error, size_t errorSize);

// Sends the debug log back to standard error, with anything still held, and closes the
// file, if any. False when some of the log did not reach it.
bool StopDebugLog(LogFile* log, char* error, size_t errorSize);

}  // namespace tolv
