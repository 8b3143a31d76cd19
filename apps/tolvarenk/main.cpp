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
    "The game needs a display with OpenGL 3.3 graphics: updating the graphics card's driver "
    "may help.\n\nThe system's own reason goes to standard error; started from a command "
    "prompt as \"tolvarenk 2> reason.txt\" the game writes it into reason.txt.";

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
    // A player who started the game from a menu meets this one: a box everywhere. The
    // system's reason, often stale or meaningless to a player, stays on standard error.
    std::fprintf(stderr, "%s: %s\n", kProgram, PlatformFailure());
    ShowStartFailure("The game's window and its graphics could not start.", kCheckTheGraphics);
    PlatformStopDrawing();
    PlatformQuit();
    return kExitFailed;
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
bool ChooseGameSeed(const GameOptions& options, const Script& script, int32_t* seed, char* error) {
  if (!options.seedGiven && !script.hasSeed) {
    *seed = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
    return true;
  }
  return ChooseSeed(options.seedGiven, options.seed, script, options.replayPath, seed, error,
                    kErrorSize);
}

bool StartRecording(const GameOptions& options, const FileIdentity& script, int32_t seed,
                    char* error) {
  if (options.recordPath == nullptr) return true;
  kept.recordPath = options.recordPath;
  kept.recordFile = OpenOutputFile("recording", options.recordPath, script, error, kErrorSize);
  if (kept.recordFile == nullptr) return false;
  if (BeginRecording(&kept.recording, kept.recordFile, seed)) return true;
  std::snprintf(error, kErrorSize, "cannot write recording %s: %s", options.recordPath,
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
  char error[kErrorSize];
  ScriptFile script;
  if (!LoadScriptFile(options.replayPath, &script, error, sizeof error)) {
    return RefuseToStart(error, kCheckTheScript);
  }
  int32_t seed = 0;
  if (!ChooseGameSeed(options, script.script, &seed, error)) {
    return RefuseToStart(error, kCheckTheOptions);
  }
  LogFile log{};
  if (LogsToStandardError(options)) {
    SetDebugSink(nullptr, nullptr);
  } else if (!StartDebugLog(kProgram, options.logPath, script.identity, &log, error,
                            sizeof error)) {
    return RefuseToStart(error, kCheckTheFolder);
  }
  if (!StartRecording(options, script.identity, seed, error)) {
    StopDebugLog(&log, stderr);
    return RefuseToStart(error, kCheckTheFolder);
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
  char error[kErrorSize];
  switch (ParseGameOptions(arguments.count(), arguments.values(), &options, error,
                           sizeof error)) {
    case GameOptionsResult::Help:
      std::fputs(kGameUsage, stdout);
      std::fputs(kGameOptionsAndControls, stdout);
      return 0;
    case GameOptionsResult::Version:
      std::fputs(kGameVersion, stdout);
      return 0;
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
