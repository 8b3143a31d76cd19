#pragma once

#include <cstdint>

namespace tolv {

// What the replay viewer (session/replay_viewer.h) shows, as the drawing reads it.

// Speed as the power of two of the steps a paced frame runs: -3 is one step every eight
// paced frames, 4 sixteen steps; kViewerAsFastAsPossible runs steps for as long as a paced
// frame has time.
constexpr int32_t kViewerSlowest = -3;
constexpr int32_t kViewerFastest = 4;
constexpr int32_t kViewerAsFastAsPossible = kViewerFastest + 1;
constexpr int32_t kViewerSeekFrames = 625;  // ten seconds of play

// What the viewer shows and the drawing reads: a plain record.
struct ViewerState {
  bool watching;     // a replay plays: the viewer's keys count and its indicator shows
  bool paused;       // the viewer is held
  int32_t speed;     // kViewerSlowest .. kViewerAsFastAsPossible; 0 is 1x
  int32_t frame;     // the frame shown: the last one run
  int32_t end;       // the frames run when the replay is used up
  bool moved;        // the last paced frame showed another frame: the history strip scrolls
  int32_t slowWait;  // paced frames still to wait for the next step below 1x
};

}  // namespace tolv
