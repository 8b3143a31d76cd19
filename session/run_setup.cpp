#include "session/run_setup.h"

#include "shape/debug_log.h"

namespace tolv {

bool LoadRunScript(SimOptions* options, ScriptFile* script, char* error, size_t errorSize) {
  return LoadScriptFile(options->scriptPath, script, error, errorSize) &&
         ChooseSeed(options->seedGiven, options->seed, script->script, options->scriptPath,
                    &options->seed, error, errorSize);
}

bool StartDebugLog(const char* program, const char* path, const FileIdentity& script, LogFile* log,
                   char* error, size_t errorSize) {
  *log = LogFile{};
  if (path == nullptr) {
    SetDebugSink(DiscardDebugText, nullptr);
    return true;
  }
  if (!OpenLogFile(program, path, script, log, error, errorSize)) return false;
  SetDebugSink(WriteToLogFile, log);
  return true;
}

bool StopDebugLog(LogFile* log, FILE* err) {
  SetDebugSink(nullptr, nullptr);
  return log->file == nullptr || CloseLogFile(log, err);
}

}  // namespace tolv
