#include "session/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "session/utf8_files.h"

namespace tolv {

namespace {

std::FILE* Refuse(const char* what, const char* path, int descriptor, char* error,
                  size_t errorSize) {
  std::snprintf(error, errorSize, "cannot write %s %s: %s", what, path, std::strerror(errno));
  if (descriptor >= 0) close(descriptor);
  return nullptr;
}

// Only a plain file has old contents to drop; devices such as /dev/null refuse truncating.
bool EmptyIfPlainFile(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return false;
  return !S_ISREG(status.st_mode) || ftruncate(descriptor, 0) == 0;
}

void NoteFailure(LogFile* log) {
  if (log->writeError == 0) log->writeError = errno != 0 ? errno : EIO;
}

}  // namespace

std::FILE* OpenOutputFile(const char* what, const char* path, const FileIdentity& script,
                          char* error, size_t errorSize) {
  const int descriptor = OpenUtf8Descriptor(path, O_WRONLY | O_CREAT, 0666);
  if (descriptor < 0) return Refuse(what, path, descriptor, error, errorSize);
  if (IsSameFile(IdentityOfOpenFile(descriptor), script)) {
    std::snprintf(error, errorSize, "the %s %s is the script itself: refused", what, path);
    close(descriptor);
    return nullptr;
  }
  if (!EmptyIfPlainFile(descriptor)) return Refuse(what, path, descriptor, error, errorSize);
  std::FILE* file = fdopen(descriptor, "w");
  if (file == nullptr) return Refuse(what, path, descriptor, error, errorSize);
  return file;
}

bool OpenLogFile(const char* path, const FileIdentity& script, LogFile* log, char* error,
                 size_t errorSize) {
  *log = LogFile{nullptr, path, 0};
  log->file = OpenOutputFile("log", path, script, error, errorSize);
  return log->file != nullptr;
}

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
