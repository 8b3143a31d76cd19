#pragma once

#include <cstddef>
#include <cstdio>

#include "shape/debug_log.h"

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

// The game opens its window before it takes its files, so that a start that fails leaves
// them untouched; what the window's start logs meanwhile (which way it presents) is held in
// memory, up to kHeldLogCapacity bytes, to lead the log once the log is taken.
constexpr size_t kHeldLogCapacity = 16 * 1024;

// From now on the debug log is held.
void HoldDebugText();

// True while the debug log is held.
bool HoldingDebugText();

// Hands what was held to sink, with a line saying so where the holding had to cut it, and
// stops holding; nullptr hands it to standard error. The caller then sets the sink.
void ReleaseHeldDebugText(DebugSink sink, void* context);

}  // namespace tolv
