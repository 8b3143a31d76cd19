#pragma once

#include <cstddef>

#include "session/file_identity.h"
#include "session/log_file.h"
#include "session/run_options.h"
#include "session/script_file.h"

namespace tolv {

// What a scripted run does before its first frame and after its last, the same in every
// program that plays one. Failures are told in one line in the caller's error buffer,
// without the program's name.

// Reads the script (if any) and settles the seed: --seed, else the script's seed line.
bool LoadRunScript(SimOptions* options, ScriptFile* script, char* error, size_t errorSize);

// A recording of other frames than this build's is refused, unless --ignore-checks plays
// it anyway; program names this build in the message.
bool AcceptRunScript(const SimOptions& options, const Script& script, const char* program,
                     char* error, size_t errorSize);

// Sends the debug log to the file at path, or drops it when path is nullptr. The log may
// not be the script itself.
bool StartDebugLog(const char* path, const FileIdentity& script, LogFile* log, char* error,
                   size_t errorSize);

// A recording of other frames than this build's is refused, unless --ignore-checks plays
// it anyway; program names this build in the message.
bool AcceptRunScript(const SimOptions& options, const Script& script, const char* program,
                     char* error, size_t errorSize);

// Sends the debug log back to standard error and closes the file, if any. False when some
// of the log did not reach it.
bool StopDebugLog(LogFile* log, char* error, size_t errorSize);

}  // namespace tolv
