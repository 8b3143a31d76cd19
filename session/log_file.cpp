/*
 * Buffers debug text in one static block until a sink is ready for it, then writes to the log file
 * while remembering the first error. A failed write does not interrupt the caller: it stays in
 * writeError until CloseLogFile reports it.
 */
#include "session/log_file.h"

#include <cerrno>
#include <cstring>

namespace tolv {

namespace {

// Keeps the first error only. A failure that leaves errno at 0 is stored as EIO, so that it still
// counts as one.
void NoteFailure(LogFile* log) {
  if (log->writeError == 0) log->writeError = errno != 0 ? errno : EIO;
}

struct HeldText {
  char text[kHeldLogCapacity + 1];
  size_t length;
  bool holding;
  bool cut;
};
HeldText held;

void ToStandardError(const char* text, void*) {
  std::fputs(text, stderr);
}

void Hold(const char* text, void*) {
  const size_t length = std::strlen(text);
  // length never exceeds the capacity, so this cannot wrap. With 16,380 bytes held, a 10-byte text
  // keeps its first 4 and sets cut.
  const size_t room = kHeldLogCapacity - held.length;
  const size_t kept = length < room ? length : room;
  if (kept < length) held.cut = true;
  std::memcpy(held.text + held.length, text, kept);
  held.length += kept;
  held.text[held.length] = '\0';
}

}  // namespace

void HoldDebugText() {
  held.length = 0;
  held.text[0] = '\0';
  held.cut = false;
  held.holding = true;
  SetDebugSink(Hold, nullptr);
}

bool HoldingDebugText() {
  return held.holding;
}

void ReleaseHeldDebugText(DebugSink sink, void* context) {
  if (!held.holding) return;
  held.holding = false;
  constexpr char kCut[] = "(the log's start was longer than could be held; the rest is lost)\n";
  if (sink == nullptr) sink = ToStandardError;
  sink(held.text, context);
  if (held.cut) sink(kCut, context);
  held.length = 0;
  held.text[0] = '\0';
}

void WriteToLogFile(const char* text, void* context) {
  LogFile* log = static_cast<LogFile*>(context);
  // Cleared first, so that a failure is not blamed on a stale error from an earlier call.
  errno = 0;
  if (std::fputs(text, log->file) == EOF) NoteFailure(log);
}

bool CloseLogFile(LogFile* log, char* error, size_t errorSize) {
  errno = 0;
  // Buffered text may fail only when flushed, and the stream's error flag must be read before
  // fclose ends the stream.
  if (std::fflush(log->file) != 0 || std::ferror(log->file)) NoteFailure(log);
  errno = 0;
  if (std::fclose(log->file) != 0) NoteFailure(log);
  log->file = nullptr;
  if (log->writeError == 0) return true;
  std::snprintf(error, errorSize, "cannot write log %s: %s", log->path,
                std::strerror(log->writeError));
  return false;
}

}  // namespace tolv
