#pragma once

#include <cstdint>

#include "session/script.h"

namespace tolv {

// Random but valid input scripts for the headless runner: starts, splits up to sixteen
// vessels, removals, restarts after a game over, pauses by key and wheel, and clicks in
// the gaps and outside every panel, at random frames in frame order.
//
// The generator follows the row of panels the way the session does (a click on a panel
// outside a running transition splits or removes it), so its clicks aim at real panels;
// it does not know how the games go, so restarts are tried whenever one vessel is left.

using GenEventSink = void (*)(const ScriptEvent& event, void* context);

struct ScriptGenOptions {
  uint64_t seed;
  int32_t frames;  // events fall in frames 0 .. frames-1
};

// Sends every event, in frame order, to sink.
void GenerateScript(const ScriptGenOptions& options, GenEventSink sink, void* context);

// The runner's text form of one event, with its line end; returns the characters written.
int FormatEvent(const ScriptEvent& event, char* text, int textSize);

}  // namespace tolv
