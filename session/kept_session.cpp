#include "session/kept_session.h"

#include <cstdio>

#include "session/frame.h"
#include "session/maker.h"
#include "session/panels.h"
#include "session/trace.h"

namespace tolv {

namespace {

const Script kNoScript{nullptr, 0, 0};

// While a script plays, what the player clicked, pressed or turned since the last frame is
// not the session's: only the script's events reach the frame. Quitting still counts.
void DropPlayersInput(InputState* input) {
  input->clickButtons = 0;
  input->lastKey = 0;
  input->wheelDelta = 0;
}

bool StillRecording(const KeptSession& kept) {
  return kept.recording.file != nullptr && !kept.recording.failed;
}

// The state frame left, against its check line, and into the recording's own check line
// when this frame is new to the recording and due one; hashed only when either asks.
void CheckFrame(KeptSession* kept, int32_t frame, bool recorded) {
  const ScriptCheck* check = PassScriptCheck(&kept->replay, frame);
  const bool compare = check != nullptr && kept->checking;
  const bool keep = recorded && frame % kCheckEvery == 0;
  if (!compare && !keep) return;
  const uint64_t hash = StateHash(&kept->state, frame);
  if (keep) RecordCheck(&kept->recording, ScriptCheck{frame, hash});
  if (compare && check->hash != hash) {
    kept->parted = true;
    kept->ended = true;
  }
}

}  // namespace

void PrepareKeptSession(KeptSession* kept, const char* program, int32_t seed,
                        const Script* replay) {
  kept->program = program;
  kept->seed = seed;
  kept->replay = ScriptPlayer{replay != nullptr ? replay : &kNoScript, 0, 0};
  kept->checking = true;
  kept->recording = Recording{};
  kept->recordingLossTold = false;
  kept->recordedFrames = 0;
  kept->framesRun = 0;
  kept->ended = false;
  kept->parted = false;
}

bool KeepRecording(KeptSession* kept, FILE* file, const char* path) {
  if (BeginRecording(&kept->recording, file, path, kept->seed, kept->program)) return true;
  kept->recordingLossTold = true;  // refused at the start: the caller tells it its own way
  return false;
}

void StartKeptSession(KeptSession* kept, GameVessel* slots) {
  StartSession(&kept->state, &kept->input, slots, kept->seed);
}

bool Replaying(const KeptSession& kept) {
  return ScriptPlaying(kept.replay);
}

bool StepSession(KeptSession* kept) {
  if (kept->ended) return false;
  if (Replaying(*kept)) {
    DropPlayersInput(&kept->input);
    FeedScriptFrame(&kept->replay, kept->framesRun, &kept->input);
  }
  if (kept->input.quit) {
    kept->ended = true;
    return false;
  }
  const int32_t frame = kept->framesRun;
  const bool recorded = StillRecording(*kept) && frame == kept->recordedFrames;
  // Where a finger's press lands is settled before it is recorded: a replay, by mouse
  // events, must find it there.
  NudgeFingerOntoPanel(&kept->state, &kept->input);
  if (recorded) RecordFrameInput(&kept->recording, frame, kept->input);
  SimulateFrame(&kept->state, &kept->input);
  ++kept->framesRun;
  CheckFrame(kept, frame, recorded);
  if (recorded) kept->recordedFrames = kept->framesRun;
  return true;
}

void DescribeParting(const KeptSession& kept, const char* name, char* text, size_t textSize) {
  char makers[kMakersSize];
  DescribeMakers(kept.replay.script->maker, kept.program, makers, sizeof makers);
  std::snprintf(text, textSize, "%s: parts from its recording at frame %d (%s)", name,
                kept.framesRun - 1, makers);
}

void FinishRecording(KeptSession* kept, const char* summary) {
  if (!StillRecording(*kept)) return;
  const int32_t lastFrame = kept->framesRun - 1;
  const bool due = lastFrame >= 0 && lastFrame % kCheckEvery != 0;
  const ScriptCheck last{lastFrame, due ? StateHash(&kept->state, lastFrame) : 0};
  EndRecording(&kept->recording, kept->framesRun, due ? &last : nullptr, summary);
}

bool TakeRecordingLoss(KeptSession* kept, char* text, size_t textSize) {
  if (!kept->recording.failed || kept->recordingLossTold) return false;
  kept->recordingLossTold = true;
  DescribeRecordingFault(kept->recording, text, textSize);
  return true;
}

size_t UnplayedEvents(const KeptSession& kept) {
  return ScriptEventsLeft(kept.replay);
}

}  // namespace tolv
