#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tolv {

// Input scripts for the headless runner: one event a line, "FRAME EVENT ARGS...".
//   F left X Y    a left press at (X, Y), released at once
//   F right X Y   the same with the right button
//   F key CODE    a key-down of that virtual-key code (27, Escape, ends the run)
//   F wheel DELTA a wheel turn, signed, 120 a notch
//   seed S        the first vessel's seed, 0..32,767: at most once, before every event
//   maker PROGRAM VERSION frames N
//                 the program that recorded the script and the frames version it computed:
//                 at most once, before every event
//   F check HASH  the state after frame F ran, as 16 hex digits of StateHash: after that
//                 frame's events, once a frame, and only below a maker line
// Blank lines and lines starting with # are skipped; frames must not go backwards.

enum class ScriptEventKind : uint8_t { Left, Right, Key, Wheel };

struct ScriptEvent {
  int32_t frame;
  ScriptEventKind kind;
  int32_t a;  // x, key code or wheel delta
  int32_t b;  // y
};

struct ScriptCheck {
  int32_t frame;
  uint64_t hash;
};

// A program's name or version as a maker line holds it: printable, no blank.
constexpr size_t kMakerTextSize = 32;

struct ScriptMaker {
  char program[kMakerTextSize];
  char version[kMakerTextSize];
  int32_t frames;  // the frames version
};

// Parsed events and checks land in caller storage of fixed capacity.
struct Script {
  ScriptEvent* events;
  size_t capacity;
  size_t count;
  bool hasSeed = false;  // a seed line was read
  int32_t seed = 0;
  ScriptCheck* checks = nullptr;
  size_t checkCapacity = 0;
  size_t checkCount = 0;
  bool hasMaker = false;  // a maker line was read
  ScriptMaker maker{};
};

// The shortest check line, so that storage for every check a text can hold is easy to size.
constexpr size_t kShortestCheckLine = sizeof "0 check 0123456789abcdef" - 1;

constexpr size_t kMaxScriptBytes = size_t{4} << 20;

// Positions may be negative (a press outside the window while the mouse is captured); the
// input state reads them as unsigned 16-bit numbers.
constexpr int32_t kScriptMinPosition = -32768;
constexpr int32_t kScriptMaxPosition = 65535;
constexpr int32_t kScriptMinKey = 1;
constexpr int32_t kScriptMaxKey = 255;
constexpr int32_t kScriptMinWheel = -32768;  // one wheel message carries a signed 16-bit amount
constexpr int32_t kScriptMaxWheel = 32767;
constexpr int32_t kScriptMaxSeed = 32767;
constexpr int32_t kScriptMaxFramesVersion = 999999;

// Parses size bytes of text (no terminator needed; any byte value is accepted as input).
// On success fills out->events and out->count (and the checks) and returns true. On failure
// returns false with one line in error naming the file, the line number and what is wrong;
// out->count then holds the events parsed before the bad line.
bool ParseScript(const char* text, size_t size, const char* fileName, Script* out, char* error,
                 size_t errorSize);

// Script lines as the parser reads them back, each with its line end; the text is cut short
// (and still terminated) when lineSize is too small. Return the length the whole line needs.
size_t FormatScriptEvent(const ScriptEvent& event, char* line, size_t lineSize);
size_t FormatSeedLine(int32_t seed, char* line, size_t lineSize);
size_t FormatMakerLine(const char* program, const char* version, int32_t frames, char* line,
                       size_t lineSize);
size_t FormatCheckLine(const ScriptCheck& check, char* line, size_t lineSize);

// The seed a run starts from: the one given on the command line, else the script's seed line,
// else the fallback (the clock's, where a program has one). Returns false with one line in
// error when there is none, or when the given seed differs from the seed line; scriptName
// names the script in that message.
bool ChooseSeed(std::optional<int32_t> given, const Script& script, const char* scriptName,
                std::optional<int32_t> fallback, int32_t* chosen, char* error, size_t errorSize);

}  // namespace tolv
