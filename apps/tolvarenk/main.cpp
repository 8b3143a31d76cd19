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
#include "session/process_start.h"
#include "session/run_files.h"
#include "session/run_setup.h"
#include "session/script_file.h"
#include "session/start_up.h"
#include "session/stop_signals.h"
#include "session/summary.h"
#include "session/utf8_arguments.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

constexpr char kProgram[] = "tolvarenk";
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

KeptSession kept;
HistoryStrip history;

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

void RunFrame() {
  if (!StepSession(&kept)) return;
  TellRecordingLoss();
  DrawFrame(&kept.state, &history);
}

// The outputs a game writes: the log (unless it goes to standard error) and the recording.
struct GameFiles {
  RunFiles files;
  RunFile* log;
  RunFile* recording;
  LogFile logFile;
  FILE* record;  // the recording's, once taken
};

// The seed: --seed, else the replayed script's seed line, else the clock's.
bool ChooseGameSeed(const GameOptions& options, const Script& script, int32_t* seed, char* error,
                    size_t errorSize) {
  const int32_t clock = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
  const std::optional<int32_t> given =
      options.seedGiven ? std::optional<int32_t>(options.seed) : std::nullopt;
  return ChooseSeed(given, script, options.replayPath, clock, seed, error, errorSize);
}

// Before the window: every output opened and checked, none written, so that a game that
// cannot start leaves each file as it was.
bool ClaimGameFiles(const GameOptions& options, const ScriptFile& script, GameFiles* game,
                    char* error, size_t errorSize) {
  AddRunInput(&game->files, "script", options.replayPath, script.identity);
  const char* logPath = LogsToStandardError(options) ? nullptr : options.logPath;
  game->log = ClaimRunOutput(&game->files, "log", logPath, OutputKind::InPlace, error, errorSize);
  if (game->log == nullptr && logPath != nullptr) return false;
  game->recording = ClaimRunOutput(&game->files, "recording", options.recordPath,
                                   OutputKind::InPlace, error, errorSize);
  return game->recording != nullptr || options.recordPath == nullptr;
}

// Once the window and the drawing are up: the log and the recording emptied and begun.
bool TakeGameFiles(const GameOptions& options, GameFiles* game, char* error, size_t errorSize) {
  if (LogsToStandardError(options)) {
    SetDebugSink(nullptr, nullptr);
  } else if (!StartDebugLog(game->log, &game->logFile, error, errorSize)) {
    return false;
  }
  if (game->recording == nullptr) return true;
  game->record = TakeRunOutput(game->recording, error, errorSize);
  if (game->record == nullptr) return false;
  if (KeepRecording(&kept, game->record, options.recordPath)) return true;
  DescribeRecordingFault(kept.recording, error, errorSize);
  return false;
}

// The recording is finished before the summary reaches standard output, so that nothing
// done with the output (a closed pipe) can cost the recording its end. False when the
// summary could not be written.
bool EndSession() {
  char summary[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, summary, sizeof summary);
  FinishRecording(&kept, summary);
  TellRecordingLoss();
  std::printf("%s\n", summary);
  char error[128];
  if (FlushOutput(stdout, error, sizeof error)) return true;
  std::fprintf(stderr, "%s: %s\n", kProgram, error);
  return false;
}

// Closes the outputs; false when some of the log did not reach its file.
bool CloseGameFiles(GameFiles* game) {
  if (game->record != nullptr) std::fclose(game->record);
  game->record = nullptr;
  char error[512];
  const bool logged = StopDebugLog(&game->logFile, error, sizeof error);
  if (!logged) std::fprintf(stderr, "%s: %s\n", kProgram, error);
  DropRunFiles(&game->files);
  return logged;
}

// The window, then the files, then the session. Returns the exit code.
int Play(const GameOptions& options, GameFiles* game) {
  PlatformWindowDef def = DefaultWindowDef();
  def.fullscreen = options.fullscreen;
  int code = 0;
  char error[512];
  if (!PlatformOpenWindow(def) || !PlatformStartDrawing()) {
    code = Fail(PlatformFailure());
  } else if (!TakeGameFiles(options, game, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    code = kExitBadInput;
  } else {
    StartUpVesselSlots();
    std::fprintf(stderr, "seed %d\n", kept.seed);  // so that a game worth keeping can be played again
    StartKeptSession(&kept, VesselSlots());
    PlatformShowWindow();
    StartHistory(&history);
    PlatformRunFrames(&kept.input, RunFrame);
    if (!EndSession()) code = kExitFailed;
  }
  PlatformStopDrawing();
  PlatformQuit();
  return code;
}

int Run(const GameOptions& options) {
  char error[512];
  ScriptFile script;
  int32_t seed = 0;
  GameFiles game{};
  if (!LoadScriptFile(options.replayPath, &script, error, sizeof error) ||
      !ChooseGameSeed(options, script.script, &seed, error, sizeof error) ||
      !ClaimGameFiles(options, script, &game, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    DropRunFiles(&game.files);
    return kExitBadInput;
  }
  PrepareKeptSession(&kept, seed, &script.script);
  int code = Play(options, &game);
  DestroyVesselSlots();
  if (!CloseGameFiles(&game) && code == 0) code = kExitFailed;
  return code;
}

// The answer on standard output reached it, or the program fails saying so.
int AfterAnswer() {
  char error[128];
  if (FlushOutput(stdout, error, sizeof error)) return 0;
  std::fprintf(stderr, "%s: %s\n", kProgram, error);
  return kExitFailed;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  PrepareProcess();
  CatchStopSignals();
  const Utf8Arguments arguments(argc, argv);
  GameOptions options;
  char error[512];
  switch (ParseGameOptions(arguments.count(), arguments.values(), &options, error,
                           sizeof error)) {
    case GameOptionsResult::Help:
      std::fputs(kGameUsage, stdout);
      std::fputs(kGameOptionsAndControls, stdout);
      return AfterAnswer();
    case GameOptionsResult::Version:
      std::fputs(kGameVersion, stdout);
      return AfterAnswer();
    case GameOptionsResult::Error:
      std::fprintf(stderr, "%s: %s\n%s", kProgram, error, kGameUsage);
      return kExitBadInput;
    case GameOptionsResult::Play:
      break;
  }
  return Run(options);
}
