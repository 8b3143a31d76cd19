// tolvarenk-sim: the game without a window, driven by a script of input events.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "shape/debug_log.h"
#include "shell/sim/native_files.h"
#include "shell/sim/options.h"
#include "shell/sim/script.h"
#include "shell/sim/sim_run.h"

namespace {

// Returned for bad options, a script that fails to load and a log that cannot be opened; after
// that the exit code is RunSimulation's.
constexpr int kExitBadInput = 2;

// script points into the array that events owns, so this object must outlive every use of script.
struct ScriptFile {
  std::unique_ptr<char[]> text;
  size_t size = 0;
  std::unique_ptr<ScriptEvent[]> events;
  Script script{};
};

// Reads one byte past the limit so that an oversize file is refused by the parser.
bool ReadWholeFile(const char* path, ScriptFile* file) {
  FILE* in = OpenUtf8File(path, "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "tolvarenk-sim: cannot read script %s: %s\n", path, std::strerror(errno));
    return false;
  }
  file->text = std::make_unique<char[]>(kMaxScriptBytes + 1);
  file->size = std::fread(file->text.get(), 1, kMaxScriptBytes + 1, in);
  const bool failed = std::ferror(in) != 0;
  // Saved before fclose, which may overwrite errno.
  const int readError = errno;
  std::fclose(in);
  if (failed) {
    std::fprintf(stderr, "tolvarenk-sim: cannot read script %s: %s\n", path,
                 std::strerror(readError));
  }
  return !failed;
}

bool LoadScript(const char* path, ScriptFile* file) {
  // With no path the script stays empty, and that counts as success.
  if (path == nullptr) return true;
  if (!ReadWholeFile(path, file)) return false;
  // Every event takes a line of its own.
  size_t lines = 1;
  // Starting from 1 leaves room for a last line without a newline: "a\nb" has one newline and gets
  // two slots.
  for (size_t i = 0; i < file->size; ++i) lines += file->text[i] == '\n';
  if (file->size > kMaxScriptBytes) lines = 0;  // refused for its size before any event
  file->events = std::make_unique<ScriptEvent[]>(lines);
  file->script = Script{file->events.get(), lines, 0};
  char error[512];
  if (ParseScript(file->text.get(), file->size, path, &file->script, error, sizeof error)) {
    return true;
  }
  std::fprintf(stderr, "tolvarenk-sim: %s\n", error);
  return false;
}

// context is the FILE* handed to SetDebugSink along with this function.
void WriteToLog(const char* text, void* context) {
  std::fputs(text, static_cast<FILE*>(context));
}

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
  // Loaded before the log is opened, because mode "w" empties an existing log and a bad script
  // should leave that log untouched.
  if (!LoadScript(options.scriptPath, &script)) return kExitBadInput;

  FILE* log = nullptr;
  if (options.logPath != nullptr) {
    log = OpenUtf8File(options.logPath, "w");
    if (log == nullptr) {
      std::fprintf(stderr, "tolvarenk-sim: cannot write log %s: %s\n", options.logPath,
                   std::strerror(errno));
      return kExitBadInput;
    }
    SetDebugSink(WriteToLog, log);
  } else {
    // Without a log path, debug text goes to the discarding sink.
    SetDebugSink(DiscardDebugText, nullptr);
  }

  const int exitCode = RunSimulation(options, script.script, stdout, stderr);
  // The sink is detached before fclose, so no later debug text can reach WriteToLog with a closed
  // file.
  SetDebugSink(nullptr, nullptr);
  if (log != nullptr) std::fclose(log);
  return exitCode;
}
