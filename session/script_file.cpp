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
void ReportTooLarge(const char* program, const char* path, std::FILE* in, size_t read, FILE* err) {
  struct stat status;
  if (fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<unsigned long long>(status.st_size) >= read) {
    std::fprintf(err, "%s: %s: script too large (%llu bytes, at most %zu)\n", program, path,
                 static_cast<unsigned long long>(status.st_size), kMaxScriptBytes);
  } else {
    std::fprintf(err, "%s: %s: script too large (more than %zu MiB)\n", program, path,
                 kMaxScriptBytes >> 20);
  }
}

// Reads one byte past the limit, which is enough to know the file is over it.
bool ReadWholeFile(const char* program, const char* path, ScriptFile* file, FILE* err) {
  std::FILE* in = OpenUtf8File(path, "rb");
  if (in == nullptr) {
    std::fprintf(err, "%s: cannot read script %s: %s\n", program, path, std::strerror(errno));
    return false;
  }
  file->identity = IdentityOfOpenFile(fileno(in));
  file->text = std::make_unique<char[]>(kMaxScriptBytes + 1);
  file->size = std::fread(file->text.get(), 1, kMaxScriptBytes + 1, in);
  const bool failed = std::ferror(in) != 0;
  const int readError = errno;
  const bool tooLarge = !failed && file->size > kMaxScriptBytes;
  if (failed) {
    std::fprintf(err, "%s: cannot read script %s: %s\n", program, path, std::strerror(readError));
  } else if (tooLarge) {
    ReportTooLarge(program, path, in, file->size, err);
  }
  std::fclose(in);
  return !failed && !tooLarge;
}

}  // namespace

bool LoadScriptFile(const char* program, const char* path, ScriptFile* file, FILE* err) {
  if (path == nullptr) return true;
  if (!ReadWholeFile(program, path, file, err)) return false;
  char error[512];
  if (ParseScriptText(path, file, error, sizeof error)) return true;
  std::fprintf(err, "%s: %s\n", program, error);
  return false;
}

bool ParseScriptText(const char* name, ScriptFile* file, char* error, size_t errorSize) {
  // Every event takes a line of its own.
  size_t lines = 1;
  for (size_t i = 0; i < file->size; ++i) lines += file->text[i] == '\n';
  file->events = std::make_unique<ScriptEvent[]>(lines);
  file->script = Script{file->events.get(), lines, 0};
  return ParseScript(file->text.get(), file->size, name, &file->script, error, errorSize);
}

}  // namespace tolv
