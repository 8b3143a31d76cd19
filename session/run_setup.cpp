#include "session/run_setup.h"

#include "shape/debug_log.h"

namespace tolv {

bool LoadRunScript(const char* program, SimOptions* options, ScriptFile* script, FILE* err) {
  if (!LoadScriptFile(program, options->scriptPath, script, err)) return false;
  char error[256];
  if (ChooseSeed(options->seedGiven, options->seed, script->script, options->scriptPath,
                 &options->seed, error, sizeof error)) {
    return true;
  }
  std::fprintf(err, "%s: %s\n", program, error);
  return false;
}

bool StartDebugLog(const char* program, const char* path, const FileIdentity& script, LogFile* log,
                   FILE* err) {
  *log = LogFile{};
  if (path == nullptr) {
    SetDebugSink(DiscardDebugText, nullptr);
    return true;
  }
  if (!OpenLogFile(program, path, script, log, err)) return false;
  SetDebugSink(WriteToLogFile, log);
  return true;
}

bool StopDebugLog(LogFile* log, FILE* err) {
  SetDebugSink(nullptr, nullptr);
  return log->file == nullptr || CloseLogFile(log, err);
}

}  // namespace tolv
