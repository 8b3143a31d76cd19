#include "session/replay_viewer.h"

#include <chrono>
#include <cstring>

namespace tolv {

namespace {

// As fast as possible is as many steps as fit in this much of a paced frame's 16 ms,
// leaving the rest to drawing and the window.
constexpr std::chrono::milliseconds kFastestBudget{10};

// The frames run once the script's lines are used up; an Escape ends the session before
// its frame, so no frame after it can be reached.
int32_t ReplayEnd(const Script& script) {
  int32_t end = 0;
  for (size_t i = 0; i < script.count; ++i) {
    const ScriptEvent& event = script.events[i];
    if (event.kind == ScriptEventKind::Key && event.a == kKeyEscape) return event.frame;
    if (event.frame + 1 > end) end = event.frame + 1;
  }
  if (script.checkCount > 0) {
    const int32_t lastCheck = script.checks[script.checkCount - 1].frame;
    if (lastCheck + 1 > end) end = lastCheck + 1;
  }
  return end;
}

// Evenly over the replay, a whole number of seeks apart.
int32_t SnapshotEvery(int32_t end) {
  const int32_t share = (end + kViewerSnapshots - 1) / kViewerSnapshots;
  const int32_t seeks = (share + kViewerSeekFrames - 1) / kViewerSeekFrames;
  return (seeks > 1 ? seeks : 1) * kViewerSeekFrames;
}

void TakeSnapshot(ViewerSnapshot* snapshot, const KeptSession& kept) {
  snapshot->frame = kept.framesRun;
  snapshot->state = kept.state;
  snapshot->nextEvent = kept.replay.next;
  snapshot->nextCheck = kept.replay.nextCheck;
  std::memcpy(static_cast<void*>(snapshot->slots), kept.state.vessels,
              sizeof(GameVessel) * kMaxVessels);
}

void RestoreSnapshot(const ViewerSnapshot& snapshot, KeptSession* kept) {
  GameVessel* slots = kept->state.vessels;
  for (int i = 0; i < kMaxVessels; ++i) RestoreGameVessel(&snapshot.slots[i], &slots[i]);
  kept->state = snapshot.state;
  kept->state.vessels = slots;
  kept->replay.next = snapshot.nextEvent;
  kept->replay.nextCheck = snapshot.nextCheck;
  kept->framesRun = snapshot.frame;
}

// Play passing a snapshot's frame for the first time keeps it.
void KeepSnapshotDue(ReplayViewer* viewer, const KeptSession& kept) {
  if (kept.framesRun % viewer->snapshotEvery != 0) return;
  const int32_t k = kept.framesRun / viewer->snapshotEvery;
  if (k < kViewerSnapshots && viewer->snapshots[k].frame < 0)
    TakeSnapshot(&viewer->snapshots[k], kept);
}

// The latest snapshot taken at or before frame; snapshot 0 is the start.
const ViewerSnapshot& LatestSnapshot(const ReplayViewer& viewer, int32_t frame) {
  int32_t k = frame / viewer.snapshotEvery;
  if (k >= kViewerSnapshots) k = kViewerSnapshots - 1;
  while (viewer.snapshots[k].frame < 0) --k;
  return viewer.snapshots[k];
}

bool Step(ReplayViewer* viewer, KeptSession* kept) {
  if (!StepSession(kept)) return false;
  KeepSnapshotDue(viewer, *kept);
  return true;
}

void TakeKeys(ReplayViewer* viewer, KeptSession* kept, bool* stepOnce) {
  ViewerState& shown = viewer->shown;
  InputState& input = kept->input;
  for (int32_t i = 0; i < input.viewerKeyCount; ++i) {
    switch (input.viewerKeys[i]) {
      case ViewerKey::Pause:
        shown.paused = !shown.paused;
        shown.slowWait = 0;
        break;
      case ViewerKey::Step:
        *stepOnce = shown.paused;
        break;
      case ViewerKey::Faster:
        if (shown.speed < kViewerAsFastAsPossible) ++shown.speed;
        shown.slowWait = 0;
        break;
      case ViewerKey::Slower:
        if (shown.speed > kViewerSlowest) --shown.speed;
        shown.slowWait = 0;
        break;
      case ViewerKey::Start:
        SeekReplay(viewer, kept, 0);
        break;
      case ViewerKey::Back:
        SeekReplay(viewer, kept, kept->framesRun - kViewerSeekFrames);
        break;
      case ViewerKey::Forward:
        SeekReplay(viewer, kept, kept->framesRun + kViewerSeekFrames);
        break;
    }
  }
  input.viewerKeyCount = 0;
}

// Below 1x a step comes every 2^-speed paced frames; at 1x and above 2^speed steps come
// each paced frame.
int32_t StepsDue(ViewerState* shown) {
  if (shown->speed >= 0) return int32_t{1} << shown->speed;
  if (shown->slowWait > 0) {
    --shown->slowWait;
    return 0;
  }
  shown->slowWait = (int32_t{1} << -shown->speed) - 1;
  return 1;
}

void RunWatched(ReplayViewer* viewer, KeptSession* kept, int32_t limit) {
  ViewerState& shown = viewer->shown;
  bool stepOnce = false;
  TakeKeys(viewer, kept, &stepOnce);
  const auto start = std::chrono::steady_clock::now();
  const bool fastest = shown.speed == kViewerAsFastAsPossible;
  const int32_t steps = stepOnce ? 1 : shown.paused || fastest ? 0 : StepsDue(&shown);
  auto more = [&](int32_t done) {
    if (kept->framesRun >= limit || !Replaying(*kept)) return false;
    if (stepOnce || !fastest) return done < steps;
    return !shown.paused && std::chrono::steady_clock::now() - start < kFastestBudget;
  };
  for (int32_t done = 0; more(done) && Step(viewer, kept); ++done) {
  }
}

}  // namespace

void StartViewer(ReplayViewer* viewer, KeptSession* kept) {
  viewer->shown = ViewerState{Replaying(*kept), false, 0, -1, 0, false, 0};
  if (!viewer->shown.watching) return;
  viewer->shown.end = ReplayEnd(*kept->replay.script);
  viewer->snapshotEvery = SnapshotEvery(viewer->shown.end);
  // Left unwritten until a snapshot is taken: pages never touched cost no memory.
  viewer->images.reset(new GameVessel[size_t{kViewerSnapshots} * kMaxVessels]);
  for (int32_t k = 0; k < kViewerSnapshots; ++k)
    viewer->snapshots[k] =
        ViewerSnapshot{-1, {}, 0, 0, &viewer->images[static_cast<size_t>(k) * kMaxVessels]};
  TakeSnapshot(&viewer->snapshots[0], *kept);
}

bool RunPacedFrame(ReplayViewer* viewer, KeptSession* kept, int32_t limit) {
  ViewerState& shown = viewer->shown;
  const int32_t before = kept->framesRun;
  shown.watching = shown.watching && Replaying(*kept);
  if (kept->input.quit) {
    StepSession(kept);  // ends the session, whatever the viewer holds
  } else if (shown.watching) {
    RunWatched(viewer, kept, limit);
  } else {
    kept->input.viewerKeyCount = 0;
    if (kept->framesRun < limit) StepSession(kept);
  }
  shown.frame = kept->framesRun - 1;
  shown.moved = kept->framesRun != before;
  return !kept->ended;
}

void SeekReplay(ReplayViewer* viewer, KeptSession* kept, int32_t target) {
  if (kept->ended) return;
  if (target < 0) target = 0;
  if (target > viewer->shown.end) target = viewer->shown.end;
  const ViewerSnapshot& from = LatestSnapshot(*viewer, target);
  if (target < kept->framesRun || from.frame > kept->framesRun) RestoreSnapshot(from, kept);
  while (kept->framesRun < target && Step(viewer, kept)) {
  }
}

void FinishViewing(ReplayViewer* viewer, KeptSession* kept) {
  const bool recording = kept->recording.file != nullptr && !kept->recording.failed;
  if (!recording || kept->parted || kept->framesRun >= kept->recordedFrames) return;
  // The player's quit ends the session, but only once it stands where its lines end.
  const bool quit = kept->input.quit;
  const bool ended = kept->ended;
  kept->input.quit = false;
  kept->ended = false;
  SeekReplay(viewer, kept, kept->recordedFrames);
  kept->input.quit = quit;
  kept->ended = ended || kept->ended;
}

}  // namespace tolv
