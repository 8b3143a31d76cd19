/*
 * Gives a program its arguments as UTF-8. On Windows the constructor converts the wide command
 * line into memory the object owns, so pointers from values() must not outlive it; elsewhere, or
 * if the split fails, argv is handed back as it came.
 */
#include "session/utf8_arguments.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which they need.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

namespace tolv {

namespace {

// Bytes of s as UTF-8 with its terminating zero.
int Utf8Size(const wchar_t* s) {
  return WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
}

}  // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv) : count_(argc), values_(argv) {
  int wideCount = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
  if (wide == nullptr) return;  // keep what the C runtime made of it
  size_t total = 0;
  for (int i = 0; i < wideCount; ++i) total += static_cast<size_t>(Utf8Size(wide[i]));
  pointers_ = std::make_unique<char*[]>(static_cast<size_t>(wideCount) + 1);
  text_ = std::make_unique<char[]>(total + 1);
  char* next = text_.get();
  for (int i = 0; i < wideCount; ++i) {
    int size = Utf8Size(wide[i]);
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, next, size, nullptr, nullptr);
    pointers_[static_cast<size_t>(i)] = next;
    // size counts the terminating zero, so the strings lie end to end: "ab" takes 3 chars and the
    // next begins at offset 3.
    next += size;
  }
  // A null pointer ends the list, as in argv; hence the extra element.
  pointers_[static_cast<size_t>(wideCount)] = nullptr;
  LocalFree(wide);
  count_ = wideCount;
  values_ = pointers_.get();
}

void UseUntranslatedStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace tolv

#else

namespace tolv {

Utf8Arguments::Utf8Arguments(int argc, char** argv) : count_(argc), values_(argv) {}

void UseUntranslatedStandardStreams() {}

}  // namespace tolv

#endif
