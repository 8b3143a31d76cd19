#pragma once

namespace tolv {

// The game's debug log: printf-style lines, written unchanged to standard error.
// Callers supply their own line ends. Tools and tests may send the text elsewhere.

using DebugSink = void (*)(const char* text, void* context);

// Formats into a 4,096-byte buffer (longer text is cut, never overrun) and hands it to the sink.
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; nullptr restores standard error. Returns nothing: callers keep their own.
void SetDebugSink(DebugSink sink, void* context);

// A sink that drops everything.
void DiscardDebugText(const char* text, void* context);

}  // namespace tolv
