#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "session/input.h"
#include "session/script.h"
#include "session/session_state.h"

namespace tolv {

// A session kept as a runner script while it is played: "seed S" and the maker line first,
// then each frame's input as the frame consumes it, so that the runner replays it exactly,
// with a check line of the state every kCheckEvery frames; at the end the last frame's
// check, the frame at which the session stopped as Escape, and the summary as a comment.

// At most a click, a key and a wheel turn reach one frame.
constexpr size_t kMaxFrameEvents = 3;

// The input this frame is about to consume, as script events of that frame: the pending
// click (its left bit makes it a left click, as the panels read it), the last key if a
// script can name it (any other key is no pause either), the wheel's sum within one turn's
// range (only its sign is read). Returns how many were written to events.
size_t FrameInputEvents(const InputState& input, int32_t frame,
                        ScriptEvent events[kMaxFrameEvents]);

struct Recording {
  FILE* file;        // owned by the caller; nullptr: nothing is kept
  const char* path;  // names the file in messages
  bool failed;       // a write failed; nothing more is written
  int error;         // errno of that write
  uint64_t written;  // bytes in the file
  uint64_t whole;    // of those, the ones up to the end of the last call that wrote all
};

// Each returns false when the file could not be written, with the reason kept in the
// recording; once one has failed the others write nothing and return false. Every call
// writes straight to the file, so a crash loses nothing the frames consumed; a write that
// fails (a full disk, the file-size limit) cuts a plain file back to its last whole call,
// so that what is kept replays up to there.
// program: the recording's maker, with this build's version and frames version.
bool BeginRecording(Recording* recording, FILE* file, const char* path, int32_t seed,
                    const char* program);
bool RecordFrameInput(Recording* recording, int32_t frame, const InputState& input);
bool RecordCheck(Recording* recording, const ScriptCheck& check);
// framesRun: the frame that did not run; last: the check of the frame before it, or nullptr
// when that frame's check is written already or no frame ran; summary: FormatSummary's line.
bool EndRecording(Recording* recording, int32_t framesRun, const ScriptCheck* last,
                  const char* summary);

// "cannot write recording PATH: why", for a recording that failed.
void DescribeRecordingFault(const Recording& recording, char* text, size_t textSize);

}  // namespace tolv
