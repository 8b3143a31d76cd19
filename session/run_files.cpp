#include "session/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <io.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

#include "session/utf8_files.h"

namespace tolv {

namespace {

enum class Lock { Held, Busy, NotOffered };

// Bytes as written: Windows would otherwise turn each line end into two bytes, and a
// picture's bytes into garbage.
#ifdef O_BINARY
constexpr int kWriteFlags = O_WRONLY | O_BINARY;
#else
constexpr int kWriteFlags = O_WRONLY;
#endif

constexpr int kTemporaryAttempts = 100;

#ifdef _WIN32
// Windows locks are mandatory: a byte far past any real end is locked, so that readers of
// the file are never blocked and a second writer is.
Lock LockForWriting(int descriptor) {
  const intptr_t handle = _get_osfhandle(descriptor);
  if (handle == -1) return Lock::NotOffered;
  OVERLAPPED at{};
  at.OffsetHigh = 0x7FFFFFFF;
  if (LockFileEx(reinterpret_cast<HANDLE>(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                 0, 1, 0, &at) != 0)
    return Lock::Held;
  return GetLastError() == ERROR_LOCK_VIOLATION ? Lock::Busy : Lock::NotOffered;
}

void Close(int descriptor) {
  _close(descriptor);
}

FILE* StreamOf(int descriptor) {
  return _fdopen(descriptor, "wb");
}

// Windows has no links that a player's file names run through.
std::unique_ptr<char[]> ResolvedPlace(const char* path) {
  const size_t size = std::strlen(path) + 1;
  auto place = std::make_unique<char[]>(size);
  std::memcpy(place.get(), path, size);
  return place;
}
#else
Lock LockForWriting(int descriptor) {
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Lock::Held;
  return errno == EWOULDBLOCK ? Lock::Busy : Lock::NotOffered;
}

void Close(int descriptor) {
  close(descriptor);
}

FILE* StreamOf(int descriptor) {
  return fdopen(descriptor, "w");
}

// A picture named through a symbolic link replaces the file the link leads to, not the link.
std::unique_ptr<char[]> ResolvedPlace(const char* path) {
  char* resolved = realpath(path, nullptr);
  const char* place = resolved != nullptr ? resolved : path;
  const size_t size = std::strlen(place) + 1;
  auto copy = std::make_unique<char[]>(size);
  std::memcpy(copy.get(), place, size);
  std::free(resolved);
  return copy;
}
#endif

// Only a plain file has old contents to drop; devices such as /dev/null refuse emptying.
bool EmptyIfPlainFile(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return false;
  return !S_ISREG(status.st_mode) || ResizeDescriptor(descriptor, 0);
}

// Opens without emptying; notes whether the file was made here.
int OpenKeeping(const char* path, bool* created) {
  int descriptor = OpenUtf8Descriptor(path, kWriteFlags | O_CREAT | O_EXCL, 0666);
  *created = descriptor >= 0;
  // Existing, or a link that leads nowhere yet.
  if (descriptor < 0 && errno == EEXIST) descriptor = OpenUtf8Descriptor(path, kWriteFlags, 0);
  if (descriptor < 0 && errno == ENOENT)
    descriptor = OpenUtf8Descriptor(path, kWriteFlags | O_CREAT, 0666);
  return descriptor;
}

// "cannot write WHAT PATH: why" for errno.
bool Refuse(const RunFile* file, char* error, size_t errorSize) {
  std::snprintf(error, errorSize, "cannot write %s %s: %s", file->what, file->path,
                std::strerror(errno != 0 ? errno : EIO));
  return false;
}

// The clash of output with a file named before it, if any, in error.
bool Clashes(const RunFiles& files, const RunFile& output, char* error, size_t errorSize) {
  for (size_t i = 0; i + 1 < files.count; ++i) {
    const RunFile& other = files.files[i];
    if (!IsSameFile(output.identity, other.identity)) continue;
    if (other.output) {
      std::snprintf(error, errorSize, "the %s %s is the same file as the %s %s: refused",
                    output.what, output.path, other.what, other.path);
    } else {
      std::snprintf(error, errorSize, "the %s %s is the %s itself: refused", output.what,
                    output.path, other.what);
    }
    return true;
  }
  return false;
}

// Undoes a claim: its file as it was before.
void Unclaim(RunFile* file) {
  if (file->descriptor >= 0) Close(file->descriptor);
  file->descriptor = -1;
  if (file->created) RemoveUtf8File(file->path);
  file->created = false;
}

}  // namespace

void AddRunInput(RunFiles* files, const char* what, const char* path, const FileIdentity& identity) {
  if (path == nullptr || files->count == kMaxRunFiles) return;
  RunFile& file = files->files[files->count++];
  file = RunFile{};
  file.what = what;
  file.path = path;
  file.descriptor = -1;
  file.identity = identity;
}

RunFile* ClaimRunOutput(RunFiles* files, const char* what, const char* path, OutputKind kind,
                        char* error, size_t errorSize) {
  if (path == nullptr) return nullptr;
  if (files->count == kMaxRunFiles) {
    std::snprintf(error, errorSize, "cannot write %s %s: too many files", what, path);
    return nullptr;
  }
  RunFile* file = &files->files[files->count++];
  *file = RunFile{};
  file->what = what;
  file->path = path;
  file->output = true;
  file->kind = kind;
  file->descriptor = OpenKeeping(path, &file->created);
  if (file->descriptor < 0) {
    Refuse(file, error, errorSize);
    --files->count;
    return nullptr;
  }
  file->identity = IdentityOfOpenFile(file->descriptor);
  bool refused = Clashes(*files, *file, error, errorSize);
  // Only a plain file is locked: the null device serves any number of writers.
  if (!refused && file->identity.known && LockForWriting(file->descriptor) == Lock::Busy) {
    std::snprintf(error, errorSize, "the %s %s is busy: another program is writing it", what, path);
    refused = true;
  }
  if (refused) {
    Unclaim(file);
    --files->count;
    return nullptr;
  }
  if (kind == OutputKind::Whole) file->place = ResolvedPlace(path);
  return file;
}

FILE* TakeRunOutput(RunFile* output, char* error, size_t errorSize) {
  output->taken = true;
  if (output->kind == OutputKind::InPlace) {
    errno = 0;
    FILE* stream = EmptyIfPlainFile(output->descriptor) ? StreamOf(output->descriptor) : nullptr;
    if (stream == nullptr) {
      Refuse(output, error, errorSize);
      return nullptr;
    }
    output->descriptor = -1;  // the stream's now
    output->created = false;
    return stream;
  }
  // A device (the null device, say) is no file to replace: it is written as it is.
  if (!output->identity.known) {
    FILE* stream = StreamOf(output->descriptor);
    if (stream == nullptr) {
      Refuse(output, error, errorSize);
      return nullptr;
    }
    output->descriptor = -1;  // the stream's now
    return stream;
  }
  const size_t size = std::strlen(output->place.get()) + 32;
  output->temporary = std::make_unique<char[]>(size);
  // A fresh name, never a file that is there already (a script could be called so).
  int descriptor = -1;
  for (int attempt = 0; attempt < kTemporaryAttempts && descriptor < 0; ++attempt) {
    std::snprintf(output->temporary.get(), size, "%s.partial%.0d", output->place.get(), attempt);
    descriptor = OpenUtf8Descriptor(output->temporary.get(), kWriteFlags | O_CREAT | O_EXCL, 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  FILE* stream = descriptor >= 0 ? StreamOf(descriptor) : nullptr;
  if (stream == nullptr) {
    Refuse(output, error, errorSize);
    if (descriptor >= 0) {
      Close(descriptor);
      RemoveUtf8File(output->temporary.get());
    }
    output->temporary.reset();
  }
  return stream;
}

bool PlaceWholeOutput(RunFile* output, char* error, size_t errorSize) {
  if (output->temporary == nullptr) {
    output->descriptor = -1;  // a device, written through its own stream
    output->created = false;
    return true;
  }
  // Closed first: Windows replaces no file that is open.
  Close(output->descriptor);
  output->descriptor = -1;
  errno = 0;
  if (!ReplaceUtf8File(output->temporary.get(), output->place.get())) return Refuse(output, error, errorSize);
  output->temporary.reset();
  output->created = false;
  return true;
}

void DropRunFiles(RunFiles* files) {
  for (size_t i = 0; i < files->count; ++i) {
    RunFile* file = &files->files[i];
    if (!file->output) continue;
    if (file->temporary != nullptr) RemoveUtf8File(file->temporary.get());
    file->temporary.reset();
    Unclaim(file);
  }
  files->count = 0;
}

}  // namespace tolv
