/*
 * Formats printf-style text into a stack buffer and passes it to one sink shared by the whole
 * program, together with the context pointer stored beside it; SetDebugSink replaces both.
 */
#include "shape/debug_log.h"

#include <cstdarg>
#include <cstdio>

namespace tolv {

namespace {

constexpr int kDebugBufferSize = 4096;

void WriteToStandardError(const char* text, void*) {
  std::fputs(text, stderr);
}

DebugSink sink = WriteToStandardError;
void* sinkContext = nullptr;

}  // namespace

void DebugPrint(const char* format, ...) {
  char buffer[kDebugBufferSize];
  va_list arguments;
  va_start(arguments, format);
  // vsnprintf cuts an over-long text and always terminates it inside the buffer.
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  sink(buffer, sinkContext);
}

void SetDebugSink(DebugSink newSink, void* context) {
  sink = newSink != nullptr ? newSink : WriteToStandardError;
  // Falling back to standard error also drops the context, so no stale pointer is kept.
  sinkContext = newSink != nullptr ? context : nullptr;
}

void DiscardDebugText(const char*, void*) {}

}  // namespace tolv
