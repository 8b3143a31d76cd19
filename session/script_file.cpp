#include "session/script_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "session/utf8_files.h"

namespace tolv {

namespace {

// Says how large a refused script is: its real size when it is a plain file, and only that
// it is over the limit when it is a pipe or a device, which have no size to ask for.
void DescribeTooLarge(const char* path, std::FILE* in, size_t read, char* error,
                      size_t errorSize) {
  struct stat status;
  if (fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<unsigned long long>(status.st_size) >= read) {
    std::snprintf(error, errorSize, "%s: script too large (%llu bytes, at most %zu)", path,
                  static_cast<unsigned long long>(status.st_size), kMaxScriptBytes);
  } else {
    std::snprintf(error, errorSize, "%s: script too large (more than %zu MiB)", path,
                  kMaxScriptBytes >> 20);
  }
}

// Reads one byte past the limit, which is enough to know the file is over it.
bool ReadWholeFile(const char* path, ScriptFile* file, char* error, size_t errorSize) {
  std::FILE* in = OpenUtf8File(path, "rb");
  if (in == nullptr) {
    std::snprintf(error, errorSize, "cannot read script %s: %s", path, std::strerror(errno));
    return false;
  }
  file->identity = IdentityOfOpenFile(fileno(in));
  file->text = std::make_unique<char[]>(kMaxScriptBytes + 1);
  file->size = std::fread(file->text.get(), 1, kMaxScriptBytes + 1, in);
  const bool failed = std::ferror(in) != 0;
  const int readError = errno;
  const bool tooLarge = !failed && file->size > kMaxScriptBytes;
  if (failed) {
    std::snprintf(error, errorSize, "cannot read script %s: %s", path, std::strerror(readError));
  } else if (tooLarge) {
    DescribeTooLarge(path, in, file->size, error, errorSize);
  }
  std::fclose(in);
  return !failed && !tooLarge;
}

}  // namespace

bool LoadScriptFile(const char* path, ScriptFile* file, char* error, size_t errorSize) {
  if (path == nullptr) return true;
  return ReadWholeFile(path, file, error, errorSize) &&
         ParseScriptText(path, file, error, errorSize);
}

bool ParseScriptText(const char* name, ScriptFile* file, char* error, size_t errorSize) {
  // Every event takes a line of its own, and every check a line of some length.
  size_t lines = 1;
  for (size_t i = 0; i < file->size; ++i) lines += file->text[i] == '\n';
  const size_t checks = file->size / kShortestCheckLine + 1;
  file->events = std::make_unique<ScriptEvent[]>(lines);
  file->checks = std::make_unique<ScriptCheck[]>(checks);
  file->script = Script{file->events.get(), lines, 0};
  file->script.checks = file->checks.get();
  file->script.checkCapacity = checks;
  return ParseScript(file->text.get(), file->size, name, &file->script, error, errorSize);
}

}  // namespace tolv
