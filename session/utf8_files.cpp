/*
 * Opens, tests, replaces, removes, resizes and writes files by UTF-8 name or open descriptor, with
 * one set of bodies for Windows and one for POSIX systems. The Windows bodies turn each path into
 * wide characters first and stop there if that fails. WriteToDescriptor is shared and leans on
 * each side's WriteSome for a single write.
 */
#include "session/utf8_files.h"

#include <fcntl.h>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which they need.
#include <io.h>

#include <cerrno>
#include <memory>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tolv {

#ifdef _WIN32

namespace {

// nullptr, with errno set, when text is not UTF-8.
std::unique_ptr<wchar_t[]> ToWide(const char* text) {
  // Length -1 takes in the terminating zero, so even an empty string gives 1 and 0 can only mean
  // failure.
  int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (length <= 0) {
    errno = EINVAL;
    return nullptr;
  }
  auto wide = std::make_unique<wchar_t[]>(static_cast<size_t>(length));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.get(), length);
  return wide;
}

long long WriteSome(int descriptor, const char* bytes, size_t size) {
  // _write reports its count as an int, so one call is held to 1 GiB; 2.5 GiB goes out as 1, 1 and
  // 0.5 through the loop in WriteToDescriptor.
  const unsigned chunk = size > 0x40000000 ? 0x40000000u : static_cast<unsigned>(size);
  return _write(descriptor, bytes, chunk);
}

}  // namespace

std::FILE* OpenUtf8File(const char* path, const char* mode) {
  std::unique_ptr<wchar_t[]> widePath = ToWide(path);
  std::unique_ptr<wchar_t[]> wideMode = ToWide(mode);
  if (widePath == nullptr || wideMode == nullptr) return nullptr;
  return _wfopen(widePath.get(), wideMode.get());
}

int OpenUtf8Descriptor(const char* path, int flags, int mode) {
  std::unique_ptr<wchar_t[]> widePath = ToWide(path);
  if (widePath == nullptr) return -1;
  return _wopen(widePath.get(), flags, mode);
}

bool Utf8PathExists(const char* path) {
  std::unique_ptr<wchar_t[]> widePath = ToWide(path);
  return widePath != nullptr && GetFileAttributesW(widePath.get()) != INVALID_FILE_ATTRIBUTES;
}

// The C library's rename refuses to replace a file there.
bool ReplaceUtf8File(const char* from, const char* to) {
  std::unique_ptr<wchar_t[]> wideFrom = ToWide(from);
  std::unique_ptr<wchar_t[]> wideTo = ToWide(to);
  if (wideFrom == nullptr || wideTo == nullptr) return false;
  if (MoveFileExW(wideFrom.get(), wideTo.get(), MOVEFILE_REPLACE_EXISTING) != 0) return true;
  // MoveFileExW reports through GetLastError, not errno, so every failed move gets this one code.
  errno = EACCES;
  return false;
}

bool RemoveUtf8File(const char* path) {
  std::unique_ptr<wchar_t[]> widePath = ToWide(path);
  return widePath != nullptr && _wunlink(widePath.get()) == 0;
}

bool ResizeDescriptor(int descriptor, uint64_t size) {
  return _chsize_s(descriptor, static_cast<__int64>(size)) == 0;
}

#else

std::FILE* OpenUtf8File(const char* path, const char* mode) {
  return std::fopen(path, mode);
}

int OpenUtf8Descriptor(const char* path, int flags, int mode) {
  return open(path, flags, mode);
}

bool Utf8PathExists(const char* path) {
  struct stat entry;
  return stat(path, &entry) == 0;
}

bool ReplaceUtf8File(const char* from, const char* to) {
  // rename fails across file systems, so from must be on the same one as to.
  return std::rename(from, to) == 0;
}

bool RemoveUtf8File(const char* path) {
  return unlink(path) == 0;
}

namespace {

long long WriteSome(int descriptor, const char* bytes, size_t size) {
  return write(descriptor, bytes, size);
}

}  // namespace

bool ResizeDescriptor(int descriptor, uint64_t size) {
  return ftruncate(descriptor, static_cast<off_t>(size)) == 0;
}

#endif

bool WriteToDescriptor(int descriptor, const char* bytes, size_t size) {
  while (size > 0) {
    const long long written = WriteSome(descriptor, bytes, size);
    // A signal came before any byte went out, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A zero count sets no errno and retrying could loop for ever, so it is reported as a full
      // disk.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace tolv
