// tolvarenk-render: plays a run as tolvarenk-sim does and draws it in memory, with no window,
// display or GL, into a PNG of the last frame and an animated WebP.

#include <cstdio>

#include "apps/tolvarenk-render/render_options.h"
#include "apps/tolvarenk-render/render_run.h"
#include "apps/tolvarenk-render/render_inputs.h"
#include "session/run_setup.h"
#include "session/start_up.h"

namespace tolv {

namespace {

constexpr char kProgram[] = "tolvarenk-render";
constexpr int kExitBadInput = 2;
constexpr int kExitFailed = 1;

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
  if (!LoadRunScript(&options.run, &script, error, sizeof error) ||
      !StartDebugLog(options.run.logPath, script.identity, &log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  int exitCode = kExitFailed;
  if (StartDrawingInMemory(kProgram, stderr)) {
    StartUpVesselSlots();
    exitCode = RenderRun(options, script.script, stdout, stderr);
    StopDrawingInMemory();
  }
  if (!StopDebugLog(&log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    if (exitCode == 0) exitCode = kExitFailed;
  }
  return exitCode;
}
