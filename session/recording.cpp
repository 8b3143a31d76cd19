#include "session/recording.h"

#include <cerrno>
#include <cstring>

#include "session/maker.h"

namespace tolv {

namespace {

constexpr size_t kLineSize = 2 * kMakerTextSize + 32;

bool Fail(Recording* recording) {
  recording->failed = true;
  recording->error = errno != 0 ? errno : EIO;
  return false;
}

bool Write(Recording* recording, const char* text) {
  if (recording->failed) return false;
  errno = 0;
  if (std::fputs(text, recording->file) == EOF) return Fail(recording);
  return true;
}

bool Flush(Recording* recording) {
  if (recording->failed) return false;
  errno = 0;
  if (std::fflush(recording->file) != 0 || std::ferror(recording->file) != 0)
    return Fail(recording);
  return true;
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

bool BeginRecording(Recording* recording, FILE* file, const char* path, int32_t seed,
                    const char* program) {
  *recording = Recording{file, path, false, 0};
  char seedLine[kLineSize];
  char makerLine[kLineSize];
  FormatSeedLine(seed, seedLine, sizeof seedLine);
  FormatMakerLine(program, kGameVersionNumber, kFramesVersion, makerLine, sizeof makerLine);
  return Write(recording, seedLine) && Write(recording, makerLine) && Flush(recording);
}

bool RecordFrameInput(Recording* recording, int32_t frame, const InputState& input) {
  ScriptEvent events[kMaxFrameEvents];
  const size_t count = FrameInputEvents(input, frame, events);
  if (count == 0) return !recording->failed;
  char line[kLineSize];
  for (size_t i = 0; i < count; ++i) {
    FormatScriptEvent(events[i], line, sizeof line);
    if (!Write(recording, line)) return false;
  }
  return Flush(recording);
}

bool RecordCheck(Recording* recording, const ScriptCheck& check) {
  char line[kLineSize];
  FormatCheckLine(check, line, sizeof line);
  return Write(recording, line) && Flush(recording);
}

bool EndRecording(Recording* recording, int32_t framesRun, const ScriptCheck* last,
                  const char* summary) {
  char checkLine[kLineSize] = "";
  if (last != nullptr) FormatCheckLine(*last, checkLine, sizeof checkLine);
  char line[kLineSize];
  FormatScriptEvent(ScriptEvent{framesRun, ScriptEventKind::Key, kKeyEscape, 0}, line, sizeof line);
  return Write(recording, checkLine) && Write(recording, line) && Write(recording, "# ") &&
         Write(recording, summary) && Write(recording, "\n") && Flush(recording);
}

void DescribeRecordingFault(const Recording& recording, char* text, size_t textSize) {
  std::snprintf(text, textSize, "cannot write recording %s: %s", recording.path,
                std::strerror(recording.error));
}

}  // namespace tolv
