#pragma once

#include <cstddef>
#include <cstdint>

#include "game/vessel.h"
#include "session/input.h"
#include "session/recording.h"
#include "session/script.h"
#include "session/script_player.h"
#include "session/session_state.h"

namespace tolv {

// A session as every program plays it: the row of vessels and its input, a script replayed
// into it (all of the runner's and the renderer's input, the start of the window's and the
// page's) with its check lines compared as they pass, the recording kept of what its frames
// consume, and the frames run. Every program runs its frames through StepSession, so a
// script gives the same frames wherever it plays.

struct KeptSession {
  const char* program;  // names this build in recordings and in a replay's parting
  int32_t seed;         // slot 0's, as the session started
  SessionState state;
  InputState input;
  ScriptPlayer replay;     // events still to come: the player's own input does not count
  bool checking;           // the replay's check lines are compared (false: --ignore-checks)
  Recording recording;     // file nullptr: nothing is kept
  bool recordingLossTold;  // the program has been told that the recording stopped
  int32_t recordedFrames;  // frames whose input the recording holds, the furthest reached
  int32_t framesRun;
  bool ended;   // Escape (or the window's closing) came before frame framesRun, or the
                // replay parted from its recording
  bool parted;  // the state after frame framesRun - 1 is not the one its check line holds
};

// A session of program to start from seed, replay's events (nullptr: none) fed before the
// frames they name and its checks compared; nothing recorded, no frame run.
void PrepareKeptSession(KeptSession* kept, const char* program, int32_t seed, const Script* replay);

// From now on every frame's input goes into file, after the seed line. False when even
// that line cannot be written (DescribeRecordingFault says why); nothing is kept then.
bool KeepRecording(KeptSession* kept, FILE* file, const char* path);

// The start of play, once the program is ready to run frames: slot 0 of slots in its
// opening position with its random source seeded, the screen and the input initial.
void StartKeptSession(KeptSession* kept, GameVessel* slots);

// True while the replayed script has events or checks left.
bool Replaying(const KeptSession& kept);

// One frame: the script's events for it (the player's input dropped while the script still
// plays), then the quit rule: an Escape or the window's closing before this frame ends the
// session and the frame does not run. Otherwise the frame's input is recorded (unless the
// recording holds that frame already), the frame simulated and counted, and the state
// compared with the script's check of that frame and kept in the recording's. A state
// unlike its check ends the session with parted set. False, with nothing run, once the
// session has ended.
bool StepSession(KeptSession* kept);

// "NAME: parts from its recording at frame F (DescribeMakers)", for a session that parted;
// name names the replayed script.
void DescribeParting(const KeptSession& kept, const char* name, char* text, size_t textSize);

// The recording's end: the last frame's check, the frame at which the session stopped as
// Escape, then the summary. The caller writes the summary elsewhere only after this, so the
// recording is whole first. The session must stand at the furthest frame the recording
// holds (a viewer that went back catches up first: FinishViewing).
void FinishRecording(KeptSession* kept, const char* summary);

// Once, after the recording stopped being written: its fault, for the player. False
// while it is written or once told.
bool TakeRecordingLoss(KeptSession* kept, char* text, size_t textSize);

// The script's events that never came to be fed: dated after the last frame run, or after
// the Escape.
size_t UnplayedEvents(const KeptSession& kept);

}  // namespace tolv
