#pragma once

#include <cstdio>

#include "apps/tolvarenk-render/render_options.h"
#include "session/run_files.h"
#include "session/script.h"

namespace tolv {

// Plays the run as the runner does and draws every frame through the game's own drawing
// into memory: the last frame as a still into png, every K-th frame into
// the animation webp (claimed outputs; nullptr: not asked for). The outputs are taken before
// the first frame and put in place whole after the last; a run that fails leaves them as
// they were. Prints the summary to out, progress and failures to err. Returns the exit
// code: 0; 1 when a picture or the summary could not be written; 2 when the script ends the
// session before any frame is drawn.
int RenderRun(const RenderOptions& options, const Script& script, RunFile* png, RunFile* webp,
              FILE* out, FILE* err);

}  // namespace tolv
