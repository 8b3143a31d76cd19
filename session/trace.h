#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "session/session_state.h"

namespace tolv {

// One JSON line of state per frame, built in a fixed buffer and written in large blocks.
// Floats are printed with %.9g, so a trace tells apart every distinct single-precision value.

struct TraceWriter {
  FILE* out;
  char* buffer;
  size_t capacity;
  size_t used;
  bool failed;  // a write to out went wrong; later writes are still attempted
};

// buffer must hold at least kTraceMinBuffer bytes; it is flushed whenever it runs short.
constexpr size_t kTraceMinBuffer = 4096;

void BeginTrace(TraceWriter* writer, FILE* out, char* buffer, size_t capacity);

// {"f":F,"count":..,"sum":..,"over":..,"paused":..,"step":..,"width":..,"px":[..],"v":[..]}
void TraceFrame(TraceWriter* writer, const SessionState* session, int32_t frame);

// Writes out what the buffer holds; returns false if any write so far went wrong.
bool FlushTrace(TraceWriter* writer);

}  // namespace tolv
