#pragma once

#include <cstddef>

namespace tolv {

// Why the font file could not be used, as text for one line of standard error.

struct FontFault {
  char reason[256];  // empty while nothing has gone wrong
};

void SetFontFault(FontFault* fault, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace tolv
