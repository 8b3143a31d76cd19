#include "session/log_file.h"

#include <cerrno>
#include <cstring>

namespace tolv {

namespace {

void NoteFailure(LogFile* log) {
  if (log->writeError == 0) log->writeError = errno != 0 ? errno : EIO;
}

}  // namespace

void WriteToLogFile(const char* text, void* context) {
  LogFile* log = static_cast<LogFile*>(context);
  errno = 0;
  if (std::fputs(text, log->file) == EOF) NoteFailure(log);
}

bool CloseLogFile(LogFile* log, char* error, size_t errorSize) {
  errno = 0;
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
