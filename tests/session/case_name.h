#pragma once

#include <cctype>
#include <string>

namespace tolv {

// A table case's description as a test name: letters and digits, the rest underscores.
inline std::string CaseName(const char* description) {
  std::string name;
  for (const char* p = description; *p != '\0'; ++p) {
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  }
  return name;
}

}  // namespace tolv
