#include "session/recording.h"

#include <cerrno>
#include <cstring>

#include "session/file_identity.h"
#include "session/maker.h"
#include "session/utf8_files.h"

namespace tolv {

namespace {

constexpr size_t kLineSize = 2 * kMakerTextSize + 32;

// Cuts a plain file back to its whole lines, dropping what reached it of the failed write;
// a pipe or a device has nothing to cut.
bool Fail(Recording* recording) {
  recording->failed = true;
  recording->error = errno != 0 ? errno : EIO;
  const int descriptor = fileno(recording->file);
  if (IdentityOfOpenFile(descriptor).known) ResizeDescriptor(descriptor, recording->whole);
  return false;
}

// Straight to the file, never into the stream's buffer, so that nothing of a failed write
// is left to reach the file later.
bool Write(Recording* recording, const char* text) {
  if (recording->failed) return false;
  const size_t size = std::strlen(text);
  errno = 0;
  if (!WriteToDescriptor(fileno(recording->file), text, size)) return Fail(recording);
  recording->written += size;
  return true;
}

// What was written since the last whole call is whole too.
bool Flush(Recording* recording) {
  if (recording->failed) return false;
  recording->whole = recording->written;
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
  *recording = Recording{file, path, false, 0, 0, 0};
  // Nothing written through the stream before may linger in its buffer.
  std::fflush(file);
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
