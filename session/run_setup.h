#pragma once

#include <cstdio>

#include "session/file_identity.h"
#include "session/log_file.h"
#include "session/run_options.h"
#include "session/script_file.h"

namespace tolv {

// What a scripted run does before its first frame and after its last, the same in every
// program that plays one. A failure before the first frame is handed back in one line of
// error, for the program to tell as it tells its failures; one after the last is told on
// err in one line that starts with the program's name.

// Reads the script (if any) and settles the seed: --seed, else the script's seed line.
bool LoadRunScript(SimOptions* options, ScriptFile* script, char* error, size_t errorSize);

// Sends the debug log to the file at path, or drops it when path is nullptr. The log may
// not be the script itself. program names the program in the log's later messages.
bool StartDebugLog(const char* program, const char* path, const FileIdentity& script, LogFile* log,
                   char* error, size_t errorSize);

// Sends the debug log back to standard error and closes the file, if any. False when some
// of the log did not reach it.
bool StopDebugLog(LogFile* log, FILE* err);

}  // namespace tolv
