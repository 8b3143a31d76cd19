#pragma once

#include <cstddef>
#include <cstdio>

namespace tolv {

// The file the debug log goes to with --log, claimed and taken with the run's other files
// (session/run_files.h), so that it is never the script or another output. Every write is
// watched, so a log that cannot be written fails the run. Failures are told in one line in
// the caller's error buffer, without the program's name.

struct LogFile {
  std::FILE* file;
  const char* path;
  int writeError;  // errno of the first write that failed; 0 while all went well
};

// A debug sink; context is the LogFile.
void WriteToLogFile(const char* text, void* context);

// Flushes and closes. False, with the first failed write's reason, when any of the log did
// not reach the file.
bool CloseLogFile(LogFile* log, char* error, size_t errorSize);

}  // namespace tolv
