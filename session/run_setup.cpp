/*
 * Takes a scripted run from parsed options to its first frame, and closes its log at the end.
 * LoadRunScript settles the seed in the options, ClaimScriptAndLog turns the paths into claimed
 * files, and StartDebugLog and StopDebugLog move the debug sink to the log file and back.
 */
#include "session/run_setup.h"

#include "session/maker.h"
#include "shape/debug_log.h"

namespace tolv {

bool LoadRunScript(SimOptions* options, ScriptFile* script, char* error, size_t errorSize) {
  if (!LoadScriptFile(options->scriptPath, script, error, errorSize)) return false;
  const std::optional<int32_t> given =
      options->seedGiven ? std::optional<int32_t>(options->seed) : std::nullopt;
  return ChooseSeed(given, script->script, options->scriptPath, std::nullopt, &options->seed,
                    error, errorSize);
}

bool AcceptRunScript(const SimOptions& options, const Script& script, const char* program,
                     char* error, size_t errorSize) {
  return options.ignoreChecks ||
         AcceptReplayFrames(script, options.scriptPath, program, error, errorSize);
}

bool ClaimScriptAndLog(const SimOptions& options, const ScriptFile& script, RunFiles* files,
                       RunFile** log, char* error, size_t errorSize) {
  AddRunInput(files, "script", options.scriptPath, script.identity);
  *log = ClaimRunOutput(files, "log", options.logPath, OutputKind::InPlace, error, errorSize);
  // nullptr is also the answer when no log was asked for, so the path tells that from a refusal.
  if (*log != nullptr || options.logPath == nullptr) return true;
  DropRunFiles(files);
  return false;
}

bool StartDebugLog(RunFile* output, LogFile* log, char* error, size_t errorSize) {
  *log = LogFile{};
  if (output == nullptr) {
    ReleaseHeldDebugText(DiscardDebugText, nullptr);
    SetDebugSink(DiscardDebugText, nullptr);
    return true;
  }
  log->file = TakeRunOutput(output, error, errorSize);
  if (log->file == nullptr) return false;
  log->path = output->path;
  // Held text goes out before the sink is set, so older lines come before newer ones. The LogFile
  // must stay in place until StopDebugLog, as the sink is handed its address.
  ReleaseHeldDebugText(WriteToLogFile, log);
  SetDebugSink(WriteToLogFile, log);
  return true;
}

bool StopDebugLog(LogFile* log, char* error, size_t errorSize) {
  // Held for a log never taken (the start failed): told on standard error, where the log
  // goes before a file takes it.
  ReleaseHeldDebugText(nullptr, nullptr);
  SetDebugSink(nullptr, nullptr);
  // The sink has left the file by now, so no debug text is sent to a closed one.
  return log->file == nullptr || CloseLogFile(log, error, errorSize);
}

}  // namespace tolv
