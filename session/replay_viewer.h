#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/vessel.h"
#include "session/kept_session.h"
#include "session/session_state.h"
#include "session/viewer_state.h"

namespace tolv {

// The player's hold on a replay while it plays, on keys the game itself does not read:
// the viewer's own pause (not the game's), one frame at a time while held, speeds from 1/8x
// to 16x and as fast as possible, back to the start and ten seconds either way. Speed is
// how many session steps a paced frame runs; the frames are the script's whatever the
// viewer does. Going back restores the latest snapshot of the vessels before the frame
// sought and plays forward from there. Once the replay is used up the game goes on live,
// one step a paced frame, and the viewer's keys do nothing.

// The vessels and the session as they stood before frame `frame`, all sixteen slots.
struct ViewerSnapshot {
  int32_t frame;  // -1: not taken yet
  SessionState state;
  size_t nextEvent;
  size_t nextCheck;
  GameVessel* slots;  // kMaxVessels images
};

// Snapshots are taken as play first passes their frames, kViewerSnapshots of them at most,
// evenly over the replay (a multiple of kViewerSeekFrames apart), so that going anywhere
// re-simulates at most that stretch. Their storage is taken once, when the viewer starts.
constexpr int32_t kViewerSnapshots = 8;

struct ReplayViewer {
  ViewerState shown;
  int32_t snapshotEvery;
  ViewerSnapshot snapshots[kViewerSnapshots];
  std::unique_ptr<GameVessel[]> images;
};

// Before the first frame of a started session: watching while it replays, at 1x, with the
// start kept as snapshot 0. The replay's end is its last line's frame. Allocates the
// snapshots' storage when the session replays; nothing after.
void StartViewer(ReplayViewer* viewer, KeptSession* kept);

// What one paced frame runs: the viewer's keys taken from the input, then as many session
// steps as the viewer asks, never past frame limit nor past the replay's end (the live
// game after it waits for the next paced frame); one step when no replay plays. Returns
// false once the session has ended.
bool RunPacedFrame(ReplayViewer* viewer, KeptSession* kept, int32_t limit);

// Goes to frame target (within the replay): the session then has run target frames.
void SeekReplay(ReplayViewer* viewer, KeptSession* kept, int32_t target);

// Before a recorded session's end: a viewer that went back plays on to the furthest frame
// the recording holds, so that it ends where its lines do.
void FinishViewing(ReplayViewer* viewer, KeptSession* kept);

}  // namespace tolv
