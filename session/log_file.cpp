#include "session/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "session/utf8_files.h"

namespace {

bool Refuse(const char* program, const char* path, int descriptor, std::FILE* err) {
  std::fprintf(err, "%s: cannot write log %s: %s\n", program, path, std::strerror(errno));
  if (descriptor >= 0) close(descriptor);
  return false;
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

bool OpenLogFile(const char* program, const char* path, const FileIdentity& script, LogFile* log,
                 std::FILE* err) {
  *log = LogFile{nullptr, program, path, 0};
  const int descriptor = OpenUtf8Descriptor(path, O_WRONLY | O_CREAT, 0666);
  if (descriptor < 0) return Refuse(program, path, descriptor, err);
  if (IsSameFile(IdentityOfOpenFile(descriptor), script)) {
    std::fprintf(err, "%s: the log %s is the script itself: refused\n", program, path);
    close(descriptor);
    return false;
  }
  if (!EmptyIfPlainFile(descriptor)) return Refuse(program, path, descriptor, err);
  log->file = fdopen(descriptor, "w");
  if (log->file == nullptr) return Refuse(program, path, descriptor, err);
  return true;
}

void WriteToLogFile(const char* text, void* context) {
  LogFile* log = static_cast<LogFile*>(context);
  errno = 0;
  if (std::fputs(text, log->file) == EOF) NoteFailure(log);
}

bool CloseLogFile(LogFile* log, std::FILE* err) {
  errno = 0;
  if (std::fflush(log->file) != 0 || std::ferror(log->file)) NoteFailure(log);
  errno = 0;
  if (std::fclose(log->file) != 0) NoteFailure(log);
  log->file = nullptr;
  if (log->writeError == 0) return true;
  std::fprintf(err, "%s: cannot write log %s: %s\n", log->program, log->path,
               std::strerror(log->writeError));
  return false;
}
