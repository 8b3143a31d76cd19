#include "session/recording.h"

#include <cerrno>

namespace tolv {

namespace {

constexpr size_t kLineSize = 64;

bool Write(Recording* recording, const char* text) {
  if (recording->failed) return false;
  if (std::fputs(text, recording->file) == EOF) recording->failed = true;
  return !recording->failed;
}

bool Flush(Recording* recording) {
  if (recording->failed) return false;
  if (std::fflush(recording->file) != 0 || std::ferror(recording->file) != 0) {
    if (errno == 0) errno = EIO;
    recording->failed = true;
  }
  return !recording->failed;
}

int32_t WithinOneTurn(int32_t wheel) {
  if (wheel > kScriptMaxWheel) return kScriptMaxWheel;
  if (wheel < kScriptMinWheel) return kScriptMinWheel;
  return wheel;
}

}  // namespace

size_t FrameInputEvents(const InputState& input, int32_t frame,
                        ScriptEvent events[kMaxFrameEvents]) {
  size_t count = 0;
  if (input.clickButtons != 0) {
    const ScriptEventKind kind =
        (input.clickButtons & kButtonLeft) != 0 ? ScriptEventKind::Left : ScriptEventKind::Right;
    events[count++] = ScriptEvent{frame, kind, input.clickX, input.clickY};
  }
  if (input.lastKey >= kScriptMinKey && input.lastKey <= kScriptMaxKey) {
    events[count++] = ScriptEvent{frame, ScriptEventKind::Key, input.lastKey, 0};
  }
  if (input.wheelDelta != 0) {
    events[count++] =
        ScriptEvent{frame, ScriptEventKind::Wheel, WithinOneTurn(input.wheelDelta), 0};
  }
  return count;
}

bool BeginRecording(Recording* recording, FILE* file, int32_t seed) {
  *recording = Recording{file, false};
  char line[kLineSize];
  FormatSeedLine(seed, line, sizeof line);
  errno = 0;
  return Write(recording, line) && Flush(recording);
}

bool RecordFrameInput(Recording* recording, int32_t frame, const InputState& input) {
  ScriptEvent events[kMaxFrameEvents];
  const size_t count = FrameInputEvents(input, frame, events);
  if (count == 0) return !recording->failed;
  errno = 0;
  char line[kLineSize];
  for (size_t i = 0; i < count; ++i) {
    FormatScriptEvent(events[i], line, sizeof line);
    if (!Write(recording, line)) return false;
  }
  return Flush(recording);
}

bool EndRecording(Recording* recording, int32_t framesRun, const char* summary) {
  char line[kLineSize];
  FormatScriptEvent(ScriptEvent{framesRun, ScriptEventKind::Key, kKeyEscape, 0}, line, sizeof line);
  errno = 0;
  return Write(recording, line) && Write(recording, "# ") && Write(recording, summary) &&
         Write(recording, "\n") && Flush(recording);
}

}  // namespace tolv
