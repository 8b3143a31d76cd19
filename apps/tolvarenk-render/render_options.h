#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "session/run_options.h"

namespace tolv {

// The picture renderer's command line: the runner's run, and what to draw of it.
//   tolvarenk-render --seed S --frames N [--script FILE] [--log FILE] [--ignore-checks]
//                    [--png FILE] [--webp FILE [--from F] [--every K] [--scale F]]
//   tolvarenk-render --help | --version

constexpr int32_t kDefaultEvery = 2;
constexpr float kDefaultScale = 0.5f;
constexpr int32_t kMaxEvery = 3600;
constexpr float kMaxScale = 2.0f;

struct RenderOptions {
  SimOptions run;        // seed, frames, script and log as the runner takes them
  const char* pngPath;   // the last frame's picture; nullptr: none
  const char* webpPath;  // the animation; nullptr: none
  int32_t from;          // the animation's first frame
  int32_t every;         // the animation takes every every-th frame from there
  float scale;           // the animation's size against the screen's
};

OptionsResult ParseRenderOptions(int argc, const char* const* argv, RenderOptions* options,
                                 char* error, size_t errorSize);

// The usage (for errors too) and "tolvarenk-render VERSION".
extern const char kRenderUsage[];
extern const char kRenderVersion[];

// --help: the usage, every option, the script's lines and the exit codes.
void WriteRenderHelp(std::FILE* out);

}  // namespace tolv
