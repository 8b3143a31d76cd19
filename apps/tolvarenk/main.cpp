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
#include "session/process_start.h"
#include "session/replay_viewer.h"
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
constexpr int kExitParted = 4;  // the replay is of other frames, or parted from them
constexpr size_t kErrorSize = 1024;

// What the player can try, by what kept the game from starting.
constexpr char kCheckTheOptions[] = "Check the options given to tolvarenk: --help lists them.";
constexpr char kCheckTheScript[] =
    "Check the script given to --replay: it must be there and hold one event a line, as a "
    "recording made with --record does.";
constexpr char kCheckTheFolder[] =
    "Give --record and --log each a file of its own, in a folder that exists and can be "
    "written.";
constexpr char kCheckTheGraphics[] =
    "The game needs a display to open its window on; on a desktop it has one. Updating the "
    "graphics driver may help.\n\nThe system's own reason goes to standard error; started "
    "from a command prompt as \"tolvarenk 2> reason.txt\" the game writes it into reason.txt.";
constexpr char kCheckTheRecording[] =
    "The recording was made by a game whose frames differ from this one's: --ignore-checks "
    "plays it anyway.";

KeptSession kept;
ReplayViewer viewer;
HistoryStrip history;
const char* replayName;  // names the replayed script in messages

// What failed and what to try, in a message box of its own title.
void ShowStartFailure(const char* what, const char* toTry) {
  char text[2 * kErrorSize];
  std::snprintf(text, sizeof text, "%s\n\n%s", what, toTry);
  PlatformShowFailure("tolvarenk cannot start", text);
}

// A command line, script, recording or log the game cannot start with is told on standard
// error, where the one who typed it reads it, and in a message box too where no one reads
// standard error (a windowed program on Windows).
int RefuseToStart(const char* what, const char* toTry) {
  std::fprintf(stderr, "%s: %s\n", kProgram, what);
  if (!PlatformShowsStandardError()) ShowStartFailure(what, toTry);
  return kExitBadInput;
}

// A recording that stops being written is told once; the game plays on without it.
void TellRecordingLoss() {
  char text[kErrorSize];
  if (TakeRecordingLoss(&kept, text, sizeof text))
    std::fprintf(stderr, "%s: %s; the game goes on without it\n", kProgram, text);
}

// A replay that parts from its recording stops the game there, said as a refusal to start
// is.
void TellParting() {
  char text[kErrorSize];
  DescribeParting(kept, replayName, text, sizeof text);
  std::fprintf(stderr, "%s: %s\n", kProgram, text);
  if (!PlatformShowsStandardError()) PlatformShowFailure("tolvarenk stopped the replay", text);
  InputDestroy(&kept.input);
}

void RunFrame() {
  const bool goesOn = RunPacedFrame(&viewer, &kept, INT32_MAX);
  TellRecordingLoss();
  if (kept.parted) TellParting();
  if (goesOn) DrawFrame(&kept.state, &history, &viewer.shown);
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
  if (game->recording == nullptr && options.recordPath != nullptr) return false;
  if (!LogsToStandardError(options)) HoldDebugText();  // until TakeGameFiles
  return true;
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
// done with the output (a closed pipe) can cost the recording its end. A replay that parted
// has no summary to give. False when the summary could not be written.
bool EndSession() {
  FinishViewing(&viewer, &kept);
  char summary[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, summary, sizeof summary);
  FinishRecording(&kept, summary);
  TellRecordingLoss();
  if (kept.parted) return true;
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
  char error[kErrorSize];
  if (!PlatformOpenWindow(def) || !PlatformStartDrawing()) {
    // A player who started the game from a menu meets this one: a box everywhere. The
    // system's reason, often stale or meaningless to a player, stays on standard error.
    std::fprintf(stderr, "%s: %s\n", kProgram, PlatformFailure());
    ShowStartFailure("The game's window and its graphics could not start.", kCheckTheGraphics);
    code = kExitFailed;
  } else if (!TakeGameFiles(options, game, error, sizeof error)) {
    code = RefuseToStart(error, kCheckTheFolder);
  } else {
    StartUpVesselSlots();
    std::fprintf(stderr, "seed %d\n", kept.seed);  // so that a game worth keeping can be played again
    StartKeptSession(&kept, VesselSlots());
    StartViewer(&viewer, &kept);
    PlatformShowWindow();
    StartHistory(&history);
    PlatformRunFrames(&kept.input, RunFrame);
    if (!EndSession()) code = kExitFailed;
    if (kept.parted) code = kExitParted;
  }
  PlatformStopDrawing();
  PlatformQuit();
  return code;
}

int Run(const GameOptions& options) {
  char error[kErrorSize];
  ScriptFile script;
  int32_t seed = 0;
  GameFiles game{};
  if (!LoadScriptFile(options.replayPath, &script, error, sizeof error)) {
    return RefuseToStart(error, kCheckTheScript);
  }
  if (!ChooseGameSeed(options, script.script, &seed, error, sizeof error)) {
    return RefuseToStart(error, kCheckTheOptions);
  }
  replayName = options.replayPath;
  if (!options.ignoreChecks &&
      !AcceptReplayFrames(script.script, replayName, kProgram, error, sizeof error)) {
    RefuseToStart(error, kCheckTheRecording);
    return kExitParted;
  }
  if (!ClaimGameFiles(options, script, &game, error, sizeof error)) {
    DropRunFiles(&game.files);
    return RefuseToStart(error, kCheckTheFolder);
  }
  PrepareKeptSession(&kept, kProgram, seed, &script.script);
  kept.checking = !options.ignoreChecks;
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
  char error[kErrorSize];
  switch (ParseGameOptions(arguments.count(), arguments.values(), &options, error,
                           sizeof error)) {
    case GameOptionsResult::Help:
      std::fputs(kGameUsage, stdout);
      std::fputs(kGameOptionsAndControls, stdout);
      return AfterAnswer();
    case GameOptionsResult::Version:
      std::fputs(kGameVersion, stdout);
      return AfterAnswer();
    case GameOptionsResult::Error: {
      const int code = RefuseToStart(error, kCheckTheOptions);
      std::fputs(kGameUsage, stderr);
      return code;
    }
    case GameOptionsResult::Play:
      break;
  }
  return Run(options);
}
