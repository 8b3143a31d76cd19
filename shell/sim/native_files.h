#pragma once

#include <cstdio>
#include <memory>

// The runner's contact with the system's files and command line, so that paths are UTF-8
// everywhere and a trace is the same bytes everywhere. On Windows the command line and
// file names are wide characters and standard output translates line ends; elsewhere
// these are plain pass-throughs.

// The program's arguments as UTF-8, valid while the object lives.
class Utf8Arguments {
 public:
  Utf8Arguments(int argc, char** argv);
  int count() const { return count_; }
  char** values() const { return values_; }

 private:
  int count_;
  char** values_;
  std::unique_ptr<char*[]> pointers_;
  std::unique_ptr<char[]> text_;
};

// std::fopen with a UTF-8 path.
std::FILE* OpenUtf8File(const char* path, const char* mode);

// Standard output and error pass bytes through untouched ("\n" stays one byte).
void UseUntranslatedStandardStreams();
