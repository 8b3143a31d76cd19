#pragma once

#include <cstddef>
#include <cstdio>

#include "session/file_identity.h"

namespace tolv {

// The file the debug log goes to with --log. Opened without truncating, so that a log
// named after the script (through any name or link) is refused before a byte of it is lost;
// every write is watched, so a log that cannot be written fails the run. Failures are told
// in one line in the caller's error buffer, without the program's name.

struct LogFile {
  std::FILE* file;
  const char* path;
  int writeError;  // errno of the first write that failed; 0 while all went well
};

// False, with nothing written or truncated, when the file cannot be opened or is the script.
bool OpenLogFile(const char* path, const FileIdentity& script, LogFile* log, char* error,
                 size_t errorSize);

// Opens any output of a run as the log is opened; what names it in the messages ("cannot
// write what PATH: why", "the what PATH is the script itself: refused"). nullptr on failure.
std::FILE* OpenOutputFile(const char* what, const char* path, const FileIdentity& script,
                          char* error, size_t errorSize);

// A debug sink; context is the LogFile.
void WriteToLogFile(const char* text, void* context);

// Flushes and closes. False, with the first failed write's reason, when any of the log did
// not reach the file.
bool CloseLogFile(LogFile* log, char* error, size_t errorSize);

}  // namespace tolv
