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

bool StartDebugLog(const char* path, const FileIdentity& script, LogFile* log, char* error,
                   size_t errorSize) {
  *log = LogFile{};
  if (path == nullptr) {
    SetDebugSink(DiscardDebugText, nullptr);
    return true;
  }
  if (!OpenLogFile(path, script, log, error, errorSize)) return false;
  SetDebugSink(WriteToLogFile, log);
  return true;
}

bool StopDebugLog(LogFile* log, char* error, size_t errorSize) {
  SetDebugSink(nullptr, nullptr);
  return log->file == nullptr || CloseLogFile(log, error, errorSize);
}

}  // namespace tolv
