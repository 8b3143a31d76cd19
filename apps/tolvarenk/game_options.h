#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// The game's command line:
//   tolvarenk [--seed S] [--record FILE] [--replay FILE] [--ignore-checks] [--fullscreen]
//             [--log FILE]
//   tolvarenk --help | --version

struct GameOptions {
  int32_t seed;            // slot 0's random source, 0..32,767
  bool seedGiven;          // false: the replayed script's seed line, else the clock's
  const char* recordPath;  // nullptr: not recorded
  const char* replayPath;  // nullptr: played live from the start
  bool ignoreChecks;       // replay a recording of other frames, its check lines unread
  const char* logPath;     // nullptr: no debug log; "-": standard error
  bool fullscreen;         // start in desktop full screen
};

enum class GameOptionsResult { Play, Help, Version, Error };

GameOptionsResult ParseGameOptions(int argc, const char* const* argv, GameOptions* options,
                                   char* error, size_t errorSize);

// The usage (for errors too), and what --help adds after it: each option and the controls.
extern const char kGameUsage[];
extern const char kGameOptionsAndControls[];
// "tolvarenk VERSION", the project's version.
extern const char kGameVersion[];

// True when the log goes to standard error rather than to a file.
bool LogsToStandardError(const GameOptions& options);

}  // namespace tolv
