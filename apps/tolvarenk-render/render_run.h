#pragma once

#include <cstdio>

#include "apps/tolvarenk-render/render_options.h"
#include "session/script.h"

namespace tolv {

constexpr char kProgram[] = "tolvarenk-render";
// The recording does not replay here: of other frames, or a check line's state differs.
constexpr int kExitParted = 4;

// Plays the run as the runner does and draws every frame through the game's own drawing
// into the current GL context: the last frame as a still, every K-th frame from the first
// one asked into the animation. The picture files are opened before the first frame. A
// replay that parts from its recording stops there, its pictures finished with the frames
// drawn. Prints the summary to out, progress and failures to err; scriptName names the
// script in them. Returns the exit code: 0, 1 when a picture could not be written,
// kExitParted when the replay parted.
int RenderRun(const RenderOptions& options, const Script& script, const char* scriptName,
              FILE* out, FILE* err);

}  // namespace tolv
