#pragma once

#include <cstddef>
#include <cstdint>

#include "session/script.h"

namespace tolv {

// Which game made a recording, and whether this one computes the same frames.

// The frames this build computes from a seed and its input, raised exactly when a seed and
// its input give other frames than before; tests/sim/golden/frames.txt pairs each version
// with the golden traces it gives. 1: the C library's sine, cosine and arc tangent; 2: the
// world's own.
constexpr int32_t kFramesVersion = 2;

// The game's version, as the programs' --version gives it after their name.
extern const char kGameVersionNumber[];

// A recording holds a check line every this many frames (ten seconds of play) and one at
// its end.
constexpr int32_t kCheckEvery = 625;

constexpr size_t kMakersSize = 4 * kMakerTextSize + 64;

// "recorded by tolvarenk 1.0.0, frames 1; this is tolvarenk-sim 1.1.0, frames 2": the
// recording's maker against program, this build.
void DescribeMakers(const ScriptMaker& maker, const char* program, char* text, size_t textSize);

// A script whose maker line names another frames version cannot replay here. False, with
// "NAME: recorded with other frames (DescribeMakers)" in error; scripts without a maker
// line are accepted.
bool AcceptReplayFrames(const Script& script, const char* name, const char* program, char* error,
                        size_t errorSize);

}  // namespace tolv
