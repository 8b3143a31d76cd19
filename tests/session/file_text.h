#pragma once

#include <cstdio>
#include <string>

namespace tolv {

// Everything an open file holds, read from its start.
inline std::string FileText(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[256];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
  return text;
}

}  // namespace tolv
