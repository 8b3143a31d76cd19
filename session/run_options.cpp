/*
 * Turns the runner's argument list into a SimOptions and holds its usage, version and help texts.
 * ParseOptions takes the options one by one, trying the runner's own names first and passing the
 * rest to ReadScriptedRunOption, which reads the options shared with other programs. A --verify
 * path is turned into an ordinary scripted run once the loop is over, so CheckScriptedRunOptions
 * can judge both forms of the command line. Messages go through the CommandLine, which is begun
 * with the caller's error buffer.
 */
#include "session/run_options.h"

#include <cstdint>

#include "session/command_line.h"

namespace tolv {

const char kSimUsage[] =
    "usage: tolvarenk-sim --seed S --frames N [--script FILE] [--trace] [--log FILE] [--check]\n"
    "                     [--ignore-checks]\n"
    "       tolvarenk-sim --verify FILE [--log FILE] [--check]\n"
    "       tolvarenk-sim --help | --version\n";

// TOLV_VERSION has to be a string literal, since it is joined with its neighbours at compile time.
const char kSimVersion[] = "tolvarenk-sim " TOLV_VERSION "\n";

const char kScriptedRunOptionsHelp[] =
    "  --seed S        seed the first vessel's random source (0..32767); may be left out\n"
    "                  when the script has a seed line, and may not differ from it\n"
    "  --frames N      run N frames, numbered from 0\n"
    "  --script FILE   feed the input events of FILE, each before the frame it names\n"
    "  --log FILE      write the debug log to FILE; without it the log is dropped\n"
    "  --ignore-checks play a recording of other frames anyway, its check lines unread\n";

const char kScriptLinesHelp[] =
    "script lines, in frame order (blank lines and lines starting with # are skipped):\n"
    "  seed S          the seed the script starts from, once, before every event\n"
    "  maker PROGRAM VERSION frames N\n"
    "                  the program that recorded it and its frames version, once, before\n"
    "                  every event; a recording of other frames is refused\n"
    "  F left X Y      a left click at X Y of the 1,024 x 768 picture, before frame F\n"
    "  F right X Y     a right click\n"
    "  F key CODE      a key by its virtual-key code: 32 space; 27 Escape ends the run\n"
    "  F wheel DELTA   the mouse wheel, 120 a notch; a negative turn pauses\n"
    "  F check HASH    the state frame F leaves, after its events: a replay that parts from\n"
    "                  it stops there\n";

namespace {

const char kSimOwnOptionsHelp[] =
    "  --trace         print one JSON line of state per frame instead of the closing line\n"
    "  --check         verify the world after every frame; a broken invariant ends the run\n"
    "  --verify FILE   play the recording FILE to its end, every check line compared, and\n"
    "                  print verified N frames\n"
    "  --help          show this text\n"
    "  --version       show the version\n";

const char kSimEndHelp[] =
    "Without --trace the run closes with one line: frames N vessels C score S over 0|1\n"
    "exit status: 0 done, 1 the output could not be written, 2 bad command line or script\n"
    "(nothing run), 3 a world check failed, 4 the recording does not replay here: of other\n"
    "frames, or parted from a check line\n";

}  // namespace

// The shared options and the runner's own follow each other with no blank line, so they read as
// one list; a blank line parts the other sections.
void WriteSimHelp(std::FILE* out) {
  std::fprintf(out, "%s\n%s%s\n%s\n%s", kSimUsage, kScriptedRunOptionsHelp, kSimOwnOptionsHelp,
               kScriptLinesHelp, kSimEndHelp);
}

OptionsResult AnswerFor(OptionKind kind) {
  switch (kind) {
    case OptionKind::Help:
      return OptionsResult::Help;
    case OptionKind::Version:
      return OptionsResult::Version;
    case OptionKind::Refused:
      return OptionsResult::Error;
    case OptionKind::Own:
      // Run here means that the program should go on and match the option itself.
      break;
  }
  return OptionsResult::Run;
}

bool ReadScriptedRunOption(CommandLine* line, const char* option, SimOptions* options, bool* read) {
  if (IsOption(option, "--seed")) {
    *read = ReadSeedValue(line, option, &options->seed);
    // Set even if the value was bad; ParseOptions stops on *read before the flag is looked at.
    options->seedGiven = true;
  } else if (IsOption(option, "--frames")) {
    *read = ReadWholeNumberValue(line, option, 0, INT32_MAX, &options->frames);
    options->framesGiven = true;
  } else if (IsOption(option, "--script")) {
    *read = ReadFileValue(line, option, &options->scriptPath);
  } else if (IsOption(option, "--log")) {
    *read = ReadFileValue(line, option, &options->logPath);
  } else if (IsOption(option, "--ignore-checks")) {
    // Takes no value, so *read is left alone and the caller must have set it to true.
    options->ignoreChecks = true;
  } else {
    return false;
  }
  return true;
}

bool CheckScriptedRunOptions(CommandLine* line, const SimOptions& options) {
  // With a script the seed can still come from its seed line, which is known only after the file
  // is read; ChooseSeed decides then.
  if (!options.seedGiven && options.scriptPath == nullptr) {
    return FailCommandLine(line, "--seed is required");
  }
  if (!options.framesGiven) return FailCommandLine(line, "--frames is required");
  return true;
}

OptionsResult ParseOptions(int argc, const char* const* argv, SimOptions* options, char* error,
                           size_t errorSize) {
  *options = SimOptions{};
  // Kept apart until the loop is over, so the conflicts below are found in either order: --trace
  // --verify F and --verify F --trace are both refused.
  const char* verifyPath = nullptr;
  CommandLine line = BeginCommandLine(argc, argv, error, errorSize);
  while (const char* option = NextOption(&line)) {
    const OptionsResult answer = AnswerFor(SortOption(&line, option));
    // Help and version end the parse here, so --help alone is not refused for its missing seed and
    // frame count.
    if (answer != OptionsResult::Run) return answer;
    bool read = true;
    if (IsOption(option, "--trace")) {
      options->trace = true;
    } else if (IsOption(option, "--check")) {
      options->check = true;
    } else if (IsOption(option, "--verify")) {
      read = ReadFileValue(&line, option, &verifyPath);
    } else if (!ReadScriptedRunOption(&line, option, options, &read)) {
      read = FailCommandLine(&line, "unknown option '%s'", option);
    }
    if (!read) return OptionsResult::Error;
  }
  if (verifyPath != nullptr) {
    // The recording to its end: as long as it has lines, with every check compared.
    if (options->scriptPath != nullptr || options->framesGiven || options->trace ||
        options->ignoreChecks) {
      FailCommandLine(&line, "--verify takes no --script, --frames, --trace or --ignore-checks");
      return OptionsResult::Error;
    }
    // Filling in the script path and the frame count lets the final check pass without --seed and
    // --frames. This must come after the conflict test, which reads the same fields to see what
    // the user gave.
    options->verify = true;
    options->scriptPath = verifyPath;
    options->frames = INT32_MAX;
    options->framesGiven = true;
  }
  return CheckScriptedRunOptions(&line, *options) ? OptionsResult::Run : OptionsResult::Error;
}

}  // namespace tolv
