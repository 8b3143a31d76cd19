#include "session/kept_session.h"

#include "session/frame.h"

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

}  // namespace

void PrepareKeptSession(KeptSession* kept, int32_t seed, const Script* replay) {
  kept->seed = seed;
  kept->replay = ScriptPlayer{replay != nullptr ? replay : &kNoScript, 0};
  kept->recording = Recording{};
  kept->recordingLossTold = false;
  kept->framesRun = 0;
  kept->ended = false;
}

bool KeepRecording(KeptSession* kept, FILE* file, const char* path) {
  if (BeginRecording(&kept->recording, file, path, kept->seed)) return true;
  kept->recordingLossTold = true;  // refused at the start: the caller tells it its own way
  return false;
}

void StartKeptSession(KeptSession* kept, GameVessel* slots) {
  StartSession(&kept->state, &kept->input, slots, kept->seed);
}

bool Replaying(const KeptSession& kept) {
  return ScriptEventsLeft(kept.replay) > 0;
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
  if (StillRecording(*kept)) RecordFrameInput(&kept->recording, kept->framesRun, kept->input);
  SimulateFrame(&kept->state, &kept->input);
  ++kept->framesRun;
  return true;
}

void FinishRecording(KeptSession* kept, const char* summary) {
  if (StillRecording(*kept)) EndRecording(&kept->recording, kept->framesRun, summary);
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
