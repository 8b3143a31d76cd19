// tolvarenk: the windowed game. Opens a 1,024 x 768 window, runs one frame every 16 ms
// until Escape or the window's closing, and draws every live vessel side by side. A session
// can be kept as a script while it is played, and a script played in the window.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "apps/tolvarenk/game_options.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "session/kept_session.h"
#include "session/log_file.h"
#include "session/maker.h"
#include "session/replay_viewer.h"
#include "session/run_setup.h"
#include "session/script_file.h"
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
constexpr int kExitParted = 4;  // the replay is of other frames, or parted from them

KeptSession kept;
ReplayViewer viewer;
HistoryStrip history;
const char* replayName;  // names the replayed script in messages

// A start-up failure is told, on standard error and in a message box where one can be
// shown, instead of ending silently.
int Fail(const char* text) {
  std::fprintf(stderr, "%s: %s\n", kProgram, text);
  PlatformShowFailure(kProgram, text);
  return kExitFailed;
}

// A recording that stops being written is told once; the game plays on without it.
void TellRecordingLoss() {
  char text[512];
  if (TakeRecordingLoss(&kept, text, sizeof text))
    std::fprintf(stderr, "%s: %s; the game goes on without it\n", kProgram, text);
}

// A replay that parts from its recording stops the game there, said on standard error and
// in a message box.
void TellParting() {
  char text[512];
  DescribeParting(kept, replayName, text, sizeof text);
  std::fprintf(stderr, "%s: %s\n", kProgram, text);
  PlatformShowFailure(kProgram, text);
  InputDestroy(&kept.input);
}

void RunFrame() {
  const bool goesOn = RunPacedFrame(&viewer, &kept, INT32_MAX);
  TellRecordingLoss();
  if (kept.parted) TellParting();
  if (goesOn) DrawFrame(&kept.state, &history, CanvasSharing::Shared, &viewer.shown);
}

int Play(const GameOptions& options) {
  PlatformWindowDef def = DefaultWindowDef();
  def.fullscreen = options.fullscreen;
  if (!PlatformOpenWindow(def) || !PlatformStartDrawing()) {
    int code = Fail(PlatformFailure());
    PlatformStopDrawing();
    PlatformQuit();
    return code;
  }
  std::fprintf(stderr, "seed %d\n", kept.seed);  // so that a game worth keeping can be played again
  StartKeptSession(&kept, VesselSlots());
  StartViewer(&viewer, &kept);
  PlatformShowWindow();
  StartHistory(&history);
  PlatformRunFrames(&kept.input, RunFrame);
  PlatformStopDrawing();
  PlatformQuit();
  return kept.parted ? kExitParted : 0;
}

// The seed: --seed, else the replayed script's seed line, else the clock's.
bool ChooseGameSeed(const GameOptions& options, const Script& script, int32_t* seed, char* error,
                    size_t errorSize) {
  const int32_t clock = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
  const std::optional<int32_t> given =
      options.seedGiven ? std::optional<int32_t>(options.seed) : std::nullopt;
  return ChooseSeed(given, script, options.replayPath, clock, seed, error, errorSize);
}

// The recording, when one is asked for: open, and its seed line written.
bool StartRecording(const GameOptions& options, const FileIdentity& script, FILE** record,
                    char* error, size_t errorSize) {
  *record = nullptr;
  if (options.recordPath == nullptr) return true;
  *record = OpenOutputFile("recording", options.recordPath, script, error, errorSize);
  if (*record == nullptr) return false;
  if (KeepRecording(&kept, *record, options.recordPath)) return true;
  DescribeRecordingFault(kept.recording, error, errorSize);
  std::fclose(*record);
  *record = nullptr;
  return false;
}

// The recording is finished before the summary reaches standard output, so that nothing
// done with the output (a closed pipe) can cost the recording its end. A replay that
// parted has no summary to give.
void EndSession(FILE* record) {
  FinishViewing(&viewer, &kept);
  char summary[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, summary, sizeof summary);
  FinishRecording(&kept, summary);
  TellRecordingLoss();
  if (record != nullptr) std::fclose(record);
  if (!kept.parted) std::printf("%s\n", summary);
  std::fflush(stdout);
}

int Run(const GameOptions& options) {
  char error[512];
  ScriptFile script;
  int32_t seed = 0;
  if (!LoadScriptFile(options.replayPath, &script, error, sizeof error) ||
      !ChooseGameSeed(options, script.script, &seed, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  replayName = options.replayPath;
  if (!options.ignoreChecks &&
      !AcceptReplayFrames(script.script, replayName, kProgram, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitParted;
  }
  LogFile log{};
  if (LogsToStandardError(options)) {
    SetDebugSink(nullptr, nullptr);
  } else if (!StartDebugLog(options.logPath, script.identity, &log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  PrepareKeptSession(&kept, kProgram, seed, &script.script);
  kept.checking = !options.ignoreChecks;
  FILE* record = nullptr;
  if (!StartRecording(options, script.identity, &record, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    StopDebugLog(&log, error, sizeof error);
    return kExitBadInput;
  }
  StartUpVesselSlots();
  int code = Play(options);
  if (code == 0 || code == kExitParted) {
    EndSession(record);
  } else if (record != nullptr) {
    std::fclose(record);
  }
  DestroyVesselSlots();
  if (!StopDebugLog(&log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    if (code == 0) code = kExitFailed;
  }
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
