/*
 * Converts the command line and file names between the wide characters of Windows and UTF-8, and
 * sets the output streams to binary mode. Each conversion calls the system twice, first to learn
 * the size with the zero included, then to fill a buffer of that size. Elsewhere the same
 * functions hand their input on as it is.
 */
#include "shell/sim/native_files.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>
#endif

#ifdef _WIN32

namespace {

// Bytes of s as UTF-8 with its terminating zero; 0 when it cannot be converted.
int Utf8Size(const wchar_t* s) {
  return WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
}

// Null when s is not valid UTF-8: the flag makes the sizing call return 0 instead of putting in
// replacement characters, which would name another file.
std::unique_ptr<wchar_t[]> ToWide(const char* s) {
  int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s, -1, nullptr, 0);
  if (length <= 0) return nullptr;
  auto wide = std::make_unique<wchar_t[]>(static_cast<size_t>(length));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s, -1, wide.get(), length);
  return wide;
}

}  // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv) : count_(argc), values_(argv) {
  // The wide command line is split afresh because argv has already lost characters outside the
  // process's code page.
  int wideCount = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
  if (wide == nullptr) return;  // keep what the C runtime made of it
  // All arguments share one block: "ab" and "é" take 3 + 3 bytes.
  size_t total = 0;
  for (int i = 0; i < wideCount; ++i) total += static_cast<size_t>(Utf8Size(wide[i]));
  pointers_ = std::make_unique<char*[]>(static_cast<size_t>(wideCount) + 1);
  text_ = std::make_unique<char[]>(total + 1);
  char* next = text_.get();
  for (int i = 0; i < wideCount; ++i) {
    int size = Utf8Size(wide[i]);
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, next, size, nullptr, nullptr);
    pointers_[static_cast<size_t>(i)] = next;
    next += size;
  }
  // Keeps the rule that argv[argc] is null.
  pointers_[static_cast<size_t>(wideCount)] = nullptr;
  // The array and its strings are one allocation, so one call frees both.
  LocalFree(wide);
  count_ = wideCount;
  values_ = pointers_.get();
}

std::FILE* OpenUtf8File(const char* path, const char* mode) {
  std::unique_ptr<wchar_t[]> widePath = ToWide(path);
  std::unique_ptr<wchar_t[]> wideMode = ToWide(mode);
  if (widePath == nullptr || wideMode == nullptr) {
    // Callers find errno set, just as after a failed open.
    errno = EINVAL;
    return nullptr;
  }
  return _wfopen(widePath.get(), wideMode.get());
}

void UseUntranslatedStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

#else

Utf8Arguments::Utf8Arguments(int argc, char** argv) : count_(argc), values_(argv) {}

std::FILE* OpenUtf8File(const char* path, const char* mode) {
  return std::fopen(path, mode);
}

void UseUntranslatedStandardStreams() {}

#endif
