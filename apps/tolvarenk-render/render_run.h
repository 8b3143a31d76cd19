#pragma once

#include <cstdio>

#include "apps/tolvarenk-render/render_options.h"
#include "session/script.h"

namespace tolv {

// Plays the run as the runner does and draws every frame through the game's own drawing
// into memory: the last frame as a still, every K-th frame into the
// animation. The picture files are opened before the first frame. Prints the summary to
// out, progress and failures to err. Returns the exit code: 0, or 1 when a picture could
// not be written.
int RenderRun(const RenderOptions& options, const Script& script, FILE* out, FILE* err);

}  // namespace tolv
