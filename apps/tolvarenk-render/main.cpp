// tolvarenk-render: plays a run as tolvarenk-sim does and draws it, with no window and no
// display, into a PNG of the last frame and an animated WebP.

#include <cstdio>

#include "apps/tolvarenk-render/render_options.h"
#include "apps/tolvarenk-render/render_run.h"
#include "platform/platform.h"
#include "session/run_setup.h"
#include "session/start_up.h"

namespace tolv {

namespace {

constexpr int kExitBadInput = 2;
constexpr int kExitFailed = 1;

// The drawing needs a GL context but nothing to show it in.
bool StartOffscreenDrawing() {
  PlatformWindowDef def = DefaultWindowDef();
  def.program = kProgram;
  def.title = kProgram;
  def.offscreen = true;
  if (PlatformOpenWindow(def) && PlatformStartDrawing()) return true;
  std::fprintf(stderr, "%s: %s\n", kProgram, PlatformFailure());
  PlatformStopDrawing();
  PlatformQuit();
  return false;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  RenderOptions options;
  char error[512];
  switch (ParseRenderOptions(argc, argv, &options, error, sizeof error)) {
    case OptionsResult::Help:
      std::fputs(kRenderUsage, stdout);
      return 0;
    case OptionsResult::Error:
      std::fprintf(stderr, "%s: %s\n%s", kProgram, error, kRenderUsage);
      return kExitBadInput;
    case OptionsResult::Run:
      break;
  }
  ScriptFile script;
  LogFile log;
  if (!LoadRunScript(&options.run, &script, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  if (!AcceptRunScript(options.run, script.script, kProgram, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitParted;
  }
  if (!StartDebugLog(options.run.logPath, script.identity, &log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  int exitCode = kExitFailed;
  if (StartOffscreenDrawing()) {
    StartUpVesselSlots();
    exitCode = RenderRun(options, script.script, options.run.scriptPath, stdout, stderr);
    PlatformStopDrawing();
    PlatformQuit();
  }
  if (!StopDebugLog(&log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    if (exitCode == 0) exitCode = kExitFailed;
  }
  return exitCode;
}
