/*
 * Turns the command line into a GameOptions and holds the texts that describe it. ParseGameOptions
 * takes one option at a time, stores what it reads and answers with a single result that main acts
 * on. Loading the script, choosing the seed and claiming the outputs come later, in main.cpp. The
 * texts are written by hand, so a change to the parser's options has to be made in them too.
 */
#include "apps/tolvarenk/game_options.h"

#include "session/command_line.h"

namespace tolv {

// Printed alone on standard error after a refusal, and followed by kGameOptionsAndControls for
// --help. The header's extern declaration gives it external linkage, which a const at namespace
// scope would otherwise lack.
const char kGameUsage[] =
    "usage: tolvarenk [--seed S] [--record FILE] [--replay FILE] [--ignore-checks]\n"
    "                 [--fullscreen] [--log FILE]\n"
    "       tolvarenk --help | --version\n";

// The pieces are joined at compile time, so TOLV_VERSION must be a string literal.
const char kGameVersion[] = "tolvarenk " TOLV_VERSION "\n";

// Starts with an empty line because it is printed straight after kGameUsage. The exit statuses
// repeat main.cpp's kExit constants and must change with them.
const char kGameOptionsAndControls[] =
    "\n"
    "  --seed S        start from seed S (0..32767) instead of one from the clock\n"
    "  --record FILE   keep the session in FILE as a script that tolvarenk-sim and\n"
    "                  --replay play again exactly\n"
    "  --replay FILE   play a script (a recording or any tolvarenk-sim script) in the\n"
    "                  window, then go on live when its events are used up; a\n"
    "                  recording's check lines are compared as they pass\n"
    "  --ignore-checks replay a recording of other frames anyway, its checks unread\n"
    "  --fullscreen    start in full screen\n"
    "  --log FILE      write the debug log to FILE (- for standard error)\n"
    "  --help          show this text\n"
    "  --version       show the version\n"
    "\n"
    "controls:\n"
    "  left click      split a vessel in two (the first click starts the game)\n"
    "  right click     remove a vessel; with one left after a game over, restart\n"
    "  space, wheel    pause and go on (wheel back pauses, forward goes on)\n"
    "  F11             full screen on and off\n"
    "  Escape          quit\n"
    "\n"
    "while a replay plays (the game reads none of these):\n"
    "  P               hold the replay and go on\n"
    "  .               one frame forward while held\n"
    "  up, down        faster, slower: 1/8x to 16x, then as fast as possible\n"
    "  left, right     ten seconds back, forward\n"
    "  Home            back to the start\n"
    "\n"
    "At its end the game prints one line: frames N vessels C score S over 0|1\n"
    "exit status: 0 done, 1 the window or its graphics could not start or the log was cut\n"
    "short, 2 a bad command line, or a script, recording or log that cannot be used (nothing\n"
    "played), 4 the replayed recording is of other frames, or parted from a check line\n";

GameOptionsResult ParseGameOptions(int argc, const char* const* argv, GameOptions* options,
                                   char* error, size_t errorSize) {
  *options = GameOptions{};
  CommandLine line = BeginCommandLine(argc, argv, error, errorSize);
  while (const char* option = NextOption(&line)) {
    // Help and Version end the parse at once, so nothing after them is read.
    switch (SortOption(&line, option)) {
      case OptionKind::Help:
        return GameOptionsResult::Help;
      case OptionKind::Version:
        return GameOptionsResult::Version;
      case OptionKind::Refused:
        return GameOptionsResult::Error;
      case OptionKind::Own:
        break;
    }
    bool read = true;
    if (IsOption(option, "--seed")) {
      read = ReadSeedValue(&line, option, &options->seed);
      // Kept apart from the value because 0 is a valid seed: "--seed 0" and no --seed at all both
      // leave seed at 0.
      options->seedGiven = true;
    } else if (IsOption(option, "--record")) {
      read = ReadFileValue(&line, option, &options->recordPath);
    } else if (IsOption(option, "--replay")) {
      read = ReadFileValue(&line, option, &options->replayPath);
    } else if (IsOption(option, "--ignore-checks")) {
      options->ignoreChecks = true;
    } else if (IsOption(option, "--log")) {
      read = ReadFileValue(&line, option, &options->logPath);
    } else if (IsOption(option, "--fullscreen")) {
      options->fullscreen = true;
    } else {
      read = FailCommandLine(&line, "unknown option '%s'", option);
    }
    if (!read) return GameOptionsResult::Error;
  }
  return GameOptionsResult::Play;
}

bool LogsToStandardError(const GameOptions& options) {
  // The && stops at the first mismatch, so an empty path is never read past its end. Only "-"
  // itself matches; "-x" or "./-" names a file.
  return options.logPath != nullptr && options.logPath[0] == '-' && options.logPath[1] == '\0';
}

}  // namespace tolv
