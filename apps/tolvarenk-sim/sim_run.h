#pragma once

#include <cstdio>

#include "session/run_options.h"
#include "session/script.h"

namespace tolv {

constexpr char kProgram[] = "tolvarenk-sim";
// The recording does not replay here: of other frames, or a check line's state differs.
constexpr int kExitParted = 4;

// Plays the game without a window: the game's start-up, then options.frames frames, each
// fed its script events first. A key-down of Escape ends the run before its frame. Writes
// the trace or the closing summary to out (with --verify, "verified N frames" once the
// script is played to its end); a failed world check, a state unlike the script's check
// line, and the number of events dated after the last frame run, to err.
// Returns the exit code: 0, 1 when the output could not be written, 3 when the world
// check failed, kExitParted when the replay parted from its recording.
int RunSimulation(const SimOptions& options, const Script& script, FILE* out, FILE* err);

}  // namespace tolv
