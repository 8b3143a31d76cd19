#pragma once

#include <cstdio>

#include "session/file_identity.h"
#include "session/log_file.h"
#include "session/run_options.h"
#include "session/script_file.h"

namespace tolv {

// What a scripted run does before its first frame and after its last, the same in every
// program that plays one. Failures are told on err in one line that starts with program.

// Reads the script (if any) and settles the seed: --seed, else the script's seed line.
bool LoadRunScript(const char* program, SimOptions* options, ScriptFile* script, FILE* err);

// Sends the debug log to the file at path, or drops it when path is nullptr. The log may
// not be the script itself.
bool StartDebugLog(const char* program, const char* path, const FileIdentity& script, LogFile* log,
                   FILE* err);

// Sends the debug log back to standard error and closes the file, if any. False when some
// of the log did not reach it.
bool StopDebugLog(LogFile* log, FILE* err);

}  // namespace tolv
