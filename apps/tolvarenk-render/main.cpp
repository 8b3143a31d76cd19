// tolvarenk-render: plays a run as tolvarenk-sim does and draws it in memory, with no window,
// display or GL, into a PNG of the last frame and an animated WebP.

#include <cstdio>

#include "apps/tolvarenk-render/render_options.h"
#include "apps/tolvarenk-render/render_run.h"
#include "apps/tolvarenk-render/render_inputs.h"
#include "session/process_start.h"
#include "session/run_setup.h"
#include "session/start_up.h"
#include "session/stop_signals.h"

namespace tolv {

namespace {

constexpr int kExitBadInput = 2;
constexpr int kExitFailed = 1;

// The answer on standard output reached it, or the program fails saying so.
int AfterAnswer() {
  char error[128];
  if (FlushOutput(stdout, error, sizeof error)) return 0;
  std::fprintf(stderr, "%s: %s\n", kProgram, error);
  return kExitFailed;
}

// The still and the animation, claimed with the run's other files: neither may be the
// script, the log or the other picture.
bool ClaimPictures(const RenderOptions& options, RunFiles* files, RunFile** png, RunFile** webp,
                   char* error, size_t errorSize) {
  *png = ClaimRunOutput(files, "picture", options.pngPath, OutputKind::Whole, error, errorSize);
  const bool pngClaimed = *png != nullptr || options.pngPath == nullptr;
  *webp = pngClaimed ? ClaimRunOutput(files, "animation", options.webpPath, OutputKind::Whole,
                                      error, errorSize)
                     : nullptr;
  if (pngClaimed && (*webp != nullptr || options.webpPath == nullptr)) return true;
  DropRunFiles(files);
  return false;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  PrepareProcess();
  CatchStopSignals();
  RenderOptions options;
  char error[512];
  switch (ParseRenderOptions(argc, argv, &options, error, sizeof error)) {
    case OptionsResult::Help:
      WriteRenderHelp(stdout);
      return AfterAnswer();
    case OptionsResult::Version:
      std::fputs(kRenderVersion, stdout);
      return AfterAnswer();
    case OptionsResult::Error:
      std::fprintf(stderr, "%s: %s\n%s", kProgram, error, kRenderUsage);
      return kExitBadInput;
    case OptionsResult::Run:
      break;
  }
  ScriptFile script;
  if (!LoadRunScript(&options.run, &script, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  if (!AcceptRunScript(options.run, script.script, kProgram, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitParted;
  }
  RunFiles files;
  RunFile* logOutput = nullptr;
  RunFile* png = nullptr;
  RunFile* webp = nullptr;
  const bool claimed =
      ClaimScriptAndLog(options.run, script, &files, &logOutput, error, sizeof error) &&
      ClaimPictures(options, &files, &png, &webp, error, sizeof error);
  if (!claimed) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  int exitCode = kExitFailed;
  LogFile log{};
  if (StartDrawingInMemory(kProgram, stderr)) {
    if (StartDebugLog(logOutput, &log, error, sizeof error)) {
      StartUpVesselSlots();
      exitCode =
          RenderRun(options, script.script, options.run.scriptPath, png, webp, stdout, stderr);
    } else {
      std::fprintf(stderr, "%s: %s\n", kProgram, error);
    }
    StopDrawingInMemory();
  }
  if (!StopDebugLog(&log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    if (exitCode == 0) exitCode = kExitFailed;
  }
  DropRunFiles(&files);
  if (StopSignal() != 0) EndAsStopped(StopSignal());
  return exitCode;
}
