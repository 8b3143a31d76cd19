#pragma once

#include <cstdio>

#include "apps/tolvarenk-render/render_options.h"
#include "session/run_files.h"
#include "session/script.h"

namespace tolv {

constexpr char kProgram[] = "tolvarenk-render";
// The recording does not replay here: of other frames, or a check line's state differs.
constexpr int kExitParted = 4;

// Plays the run as the runner does and draws every frame through the game's own drawing
// into memory: the last frame as a still into png, every K-th frame from
// the first one asked into the animation webp (claimed outputs; nullptr: not asked for).
// The outputs are taken before the first frame and put in place whole after the last; a
// run that fails leaves them as they were, and so does a replay that parts from its
// recording, which stops there. Prints the summary to out, progress and failures to err;
// scriptName names the script in them. Returns the exit code: 0; 1 when a picture or the
// summary could not be written; 2 when the script ends the session before any frame is
// drawn; kExitParted when the replay parted.
int RenderRun(const RenderOptions& options, const Script& script, const char* scriptName,
              RunFile* png, RunFile* webp, FILE* out, FILE* err);

}  // namespace tolv
