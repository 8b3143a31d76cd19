// tolvarenk-sim: the game without a window, driven by a script of input events.

#include <cstdio>

#include "apps/tolvarenk-sim/native_console.h"
#include "apps/tolvarenk-sim/sim_run.h"
#include "session/log_file.h"
#include "session/run_options.h"
#include "session/script.h"
#include "session/script_file.h"
#include "session/start_up.h"
#include "shape/debug_log.h"

namespace {

constexpr char kProgram[] = "tolvarenk-sim";
constexpr int kExitBadInput = 2;
constexpr int kExitOutputFailed = 1;

}  // namespace

int main(int argc, char** argv) {
  UseUntranslatedStandardStreams();
  const Utf8Arguments arguments(argc, argv);
  SimOptions options;
  char error[512];
  switch (ParseOptions(arguments.count(), arguments.values(), &options, error, sizeof error)) {
    case OptionsResult::Help:
      std::fputs(kSimUsage, stdout);
      return 0;
    case OptionsResult::Error:
      std::fprintf(stderr, "tolvarenk-sim: %s\n%s", error, kSimUsage);
      return kExitBadInput;
    case OptionsResult::Run:
      break;
  }
  ScriptFile script;
  if (!LoadScriptFile(kProgram, options.scriptPath, &script, stderr)) return kExitBadInput;
  if (!ChooseSeed(options.seedGiven, options.seed, script.script, options.scriptPath, &options.seed,
                  error, sizeof error)) {
    std::fprintf(stderr, "tolvarenk-sim: %s\n", error);
    return kExitBadInput;
  }

  LogFile log{};
  if (options.logPath != nullptr) {
    if (!OpenLogFile(kProgram, options.logPath, script.identity, &log, stderr))
      return kExitBadInput;
    SetDebugSink(WriteToLogFile, &log);
  } else {
    SetDebugSink(DiscardDebugText, nullptr);
  }

  StartUpVesselSlots();
  int exitCode = RunSimulation(options, script.script, stdout, stderr);
  SetDebugSink(nullptr, nullptr);
  if (log.file != nullptr && !CloseLogFile(&log, stderr) && exitCode == 0) {
    exitCode = kExitOutputFailed;
  }
  return exitCode;
}
