#pragma once

#include <memory>

namespace tolv {

// A program's arguments as UTF-8 on every system, so that file names given on the command
// line may hold any characters. Windows hands a program its command line as wide
// characters (the narrow argv is in the local code page); elsewhere argv passes through.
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

// Standard output and error pass bytes through untouched ("\n" stays one byte, as a trace
// needs); Windows otherwise writes "\r\n".
void UseUntranslatedStandardStreams();

}  // namespace tolv
