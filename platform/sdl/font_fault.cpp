/*
 * Formats a reason into the fault's own fixed buffer, cut to 255 characters and a terminator if
 * longer.
 */
#include "platform/sdl/font_fault.h"

#include <cstdarg>
#include <cstdio>

namespace tolv {

void SetFontFault(FontFault* fault, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(fault->reason, sizeof fault->reason, format, arguments);
  va_end(arguments);
}

}  // namespace tolv
