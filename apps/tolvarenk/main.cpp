// tolvarenk: the windowed game. Opens a 1,024 x 768 window, runs one frame every 16 ms
// until Escape or the window's closing, and draws every live vessel side by side. A session
// can be kept as a script while it is played, and a script played in the window.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "apps/tolvarenk/game_options.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "session/frame.h"
#include "session/log_file.h"
#include "session/recording.h"
#include "session/run_setup.h"
#include "session/script_file.h"
#include "session/script_player.h"
#include "session/start_up.h"
#include "session/summary.h"
#include "session/utf8_arguments.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

constexpr char kProgram[] = "tolvarenk";
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

SessionState session;
InputState input;
HistoryStrip history;

// The script being replayed and the recording being written, around the frames.
struct KeptSession {
  ScriptPlayer replay;
  bool replaying;  // the script still has events: the player's input is dropped
  FILE* recordFile;
  const char* recordPath;
  Recording recording;
  int32_t frame;  // frames run so far
};

KeptSession kept;

// A start-up failure is told, on standard error and in a message box where one can be
// shown, instead of ending silently.
int Fail(const char* text) {
  std::fprintf(stderr, "%s: %s\n", kProgram, text);
  PlatformShowFailure(kProgram, text);
  return kExitFailed;
}

// A recording that stops being written is told once; the game plays on without it.
void NoteRecordingLost() {
  std::fprintf(stderr, "%s: cannot write recording %s: %s; the game goes on without it\n", kProgram,
               kept.recordPath, std::strerror(errno));
}

// The replayed script's events of this frame. False when the script's Escape ends the
// session before this frame, as it ends the runner's.
bool FeedReplay() {
  if (!kept.replaying) return true;
  const bool quitBefore = input.quit;
  FeedScriptFrame(&kept.replay, kept.frame, &input);
  if (ScriptEventsLeft(kept.replay) == 0) {
    kept.replaying = false;
    PlatformTakePlayerInput(true);  // the script is used up: the game goes on live
  }
  return quitBefore || !input.quit;
}

// The input as this frame consumes it, into the recording.
void RecordFrame() {
  if (kept.recordFile == nullptr || kept.recording.failed) return;
  if (!RecordFrameInput(&kept.recording, kept.frame, input)) NoteRecordingLost();
}

// After Escape or the window's closing one more frame may still run (the loop looks at the
// quit after its frame): it is simulated and recorded like any other, and the recording's
// Escape follows it.
void RunFrame() {
  if (!FeedReplay()) return;
  RecordFrame();
  SimulateFrame(&session, &input);
  DrawFrame(&session, &history);
  ++kept.frame;
}

int Play(const GameOptions& options, int32_t seed) {
  PlatformWindowDef def = DefaultWindowDef();
  def.fullscreen = options.fullscreen;
  if (!PlatformOpenWindow(def) || !PlatformStartDrawing()) {
    int code = Fail(PlatformFailure());
    PlatformStopDrawing();
    PlatformQuit();
    return code;
  }
  std::fprintf(stderr, "seed %d\n", seed);  // so that a game worth keeping can be played again
  StartSession(&session, &input, VesselSlots(), seed);
  PlatformShowWindow();
  StartHistory(&history);
  PlatformTakePlayerInput(!kept.replaying);
  PlatformRunFrames(&input, RunFrame);
  PlatformStopDrawing();
  PlatformQuit();
  return 0;
}

// The seed: --seed, else the replayed script's seed line, else the clock's.
bool ChooseGameSeed(const GameOptions& options, const Script& script, int32_t* seed) {
  if (!options.seedGiven && !script.hasSeed) {
    *seed = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
    return true;
  }
  char error[256];
  if (ChooseSeed(options.seedGiven, options.seed, script, options.replayPath, seed, error,
                 sizeof error)) {
    return true;
  }
  std::fprintf(stderr, "%s: %s\n", kProgram, error);
  return false;
}

bool StartRecording(const GameOptions& options, const FileIdentity& script, int32_t seed) {
  if (options.recordPath == nullptr) return true;
  kept.recordPath = options.recordPath;
  kept.recordFile = OpenOutputFile(kProgram, "recording", options.recordPath, script, stderr);
  if (kept.recordFile == nullptr) return false;
  if (BeginRecording(&kept.recording, kept.recordFile, seed)) return true;
  std::fprintf(stderr, "%s: cannot write recording %s: %s\n", kProgram, options.recordPath,
               std::strerror(errno));
  std::fclose(kept.recordFile);
  kept.recordFile = nullptr;
  return false;
}

// The summary on standard output, and as the recording's last line with the frame at which
// the session ended.
void EndSession() {
  char summary[kSummarySize];
  FormatSummary(kept.frame, session, summary, sizeof summary);
  std::printf("%s\n", summary);
  std::fflush(stdout);
  if (kept.recordFile == nullptr) return;
  const bool wasWriting = !kept.recording.failed;
  if (!EndRecording(&kept.recording, kept.frame, summary) && wasWriting) NoteRecordingLost();
  std::fclose(kept.recordFile);
  kept.recordFile = nullptr;
}

int Run(const GameOptions& options) {
  ScriptFile script;
  if (!LoadScriptFile(kProgram, options.replayPath, &script, stderr)) return kExitBadInput;
  int32_t seed = 0;
  if (!ChooseGameSeed(options, script.script, &seed)) return kExitBadInput;
  LogFile log{};
  if (LogsToStandardError(options)) {
    SetDebugSink(nullptr, nullptr);
  } else if (!StartDebugLog(kProgram, options.logPath, script.identity, &log, stderr)) {
    return kExitBadInput;
  }
  if (!StartRecording(options, script.identity, seed)) {
    StopDebugLog(&log, stderr);
    return kExitBadInput;
  }
  kept.replay = ScriptPlayer{&script.script, 0};
  kept.replaying = ScriptEventsLeft(kept.replay) > 0;

  StartUpVesselSlots();
  int code = Play(options, seed);
  if (code == 0) EndSession();
  DestroyVesselSlots();
  if (!StopDebugLog(&log, stderr) && code == 0) code = kExitFailed;
  return code;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  const Utf8Arguments arguments(argc, argv);
  GameOptions options;
  char error[512];
  switch (ParseGameOptions(arguments.count(), arguments.values(), &options, error,
                           sizeof error)) {
    case GameOptionsResult::Help:
      std::fputs(kGameUsage, stdout);
      std::fputs(kGameOptionsAndControls, stdout);
      return 0;
    case GameOptionsResult::Version:
      std::fputs(kGameVersion, stdout);
      return 0;
    case GameOptionsResult::Error:
      std::fprintf(stderr, "%s: %s\n%s", kProgram, error, kGameUsage);
      return kExitBadInput;
    case GameOptionsResult::Play:
      break;
  }
  return Run(options);
}
