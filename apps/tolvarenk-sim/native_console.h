#pragma once

#include <memory>

namespace tolv {

// The runner's command line and standard streams, so that its arguments are UTF-8 and a
// trace is the same bytes everywhere. On Windows the command line is wide characters and
// standard output translates line ends; elsewhere these are plain pass-throughs.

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

// Standard output and error pass bytes through untouched ("\n" stays one byte).
void UseUntranslatedStandardStreams();

}  // namespace tolv
