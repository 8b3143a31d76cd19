// tolvarenk-sim: the game without a window, driven by a script of input events.

#include <cstdio>

#include "apps/tolvarenk-sim/sim_run.h"
#include "session/process_start.h"
#include "session/run_options.h"
#include "session/run_setup.h"
#include "session/start_up.h"
#include "session/utf8_arguments.h"

namespace tolv {

namespace {

// Covers rejected options, a script that fails to load or has nothing to verify, outputs that
// cannot be claimed and a log that cannot start. A recording refused before the run exits with
// kExitParted instead.
constexpr int kExitBadInput = 2;
constexpr int kExitOutputFailed = 1;

// --verify needs something to compare.
bool HasChecks(const SimOptions& options, const Script& script, char* error, size_t errorSize) {
  if (!options.verify || script.checkCount > 0) return true;
  std::snprintf(error, errorSize, "%s has no check lines to verify", options.scriptPath);
  return false;
}

// The answer on standard output reached it, or the program fails saying so.
int AfterAnswer() {
  char error[128];
  // Text handed to stdout may still sit in its buffer, so only the flush shows whether it could be
  // written.
  if (FlushOutput(stdout, error, sizeof error)) return 0;
  std::fprintf(stderr, "%s: %s\n", kProgram, error);
  return kExitOutputFailed;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  PrepareProcess();
  // Comes before the first output, so that help, version and trace all leave with untranslated
  // line ends.
  UseUntranslatedStandardStreams();
  const Utf8Arguments arguments(argc, argv);
  SimOptions options;
  char error[512];
  switch (ParseOptions(arguments.count(), arguments.values(), &options, error, sizeof error)) {
    case OptionsResult::Help:
      WriteSimHelp(stdout);
      return AfterAnswer();
    case OptionsResult::Version:
      std::fputs(kSimVersion, stdout);
      return AfterAnswer();
    case OptionsResult::Error:
      std::fprintf(stderr, "%s: %s\n%s", kProgram, error, kSimUsage);
      return kExitBadInput;
    case OptionsResult::Run:
      break;
  }
  ScriptFile script;
  RunFiles files;
  RunFile* logOutput = nullptr;
  // The order matters: HasChecks reads the script that LoadRunScript fills, and || skips it when
  // loading failed.
  if (!LoadRunScript(&options, &script, error, sizeof error) ||
      !HasChecks(options, script.script, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  if (!AcceptRunScript(options, script.script, kProgram, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitParted;
  }
  // Claimed only once the script is accepted, so the earlier returns have no run files to drop.
  if (!ClaimScriptAndLog(options, script, &files, &logOutput, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return kExitBadInput;
  }
  LogFile log;
  if (!StartDebugLog(logOutput, &log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    DropRunFiles(&files);
    return kExitBadInput;
  }
  StartUpVesselSlots();
  int exitCode = RunSimulation(options, script.script, stdout, stderr);
  // Stopped before DropRunFiles, because the log was started on logOutput, which came with the
  // claimed files.
  if (!StopDebugLog(&log, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    // A log failure replaces only a success: a run that returned 3 for a failed world check still
    // exits with 3.
    if (exitCode == 0) exitCode = kExitOutputFailed;
  }
  DropRunFiles(&files);
  return exitCode;
}
