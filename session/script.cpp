/*
 * Reads script text into event and check arrays the caller has sized, and formats such lines for
 * writing. ParseScript goes line by line: SplitLine cuts a line into tokens, the first token tells
 * a seed or maker line from one that starts with a frame, and an Order carries what earlier lines
 * settled, so that a line out of place is refused. The first failure ends the reading, with file
 * name and line number put in front of the message by Fail. ChooseSeed then weighs the script's
 * seed against the one given by the user.
 */
#include "session/script.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace tolv {

namespace {

constexpr int kMaxTokens = 5;  // "maker PROGRAM VERSION frames N" is the longest line
constexpr int kHashDigits = 16;
// A buffer for Shown needs 4 bytes more than this: three dots and the terminator.
constexpr size_t kShownTokenChars = 24;

// Points into the script text and has no terminator, so it must be used with its length and only
// while the text lives.
struct Token {
  const char* text;
  size_t length;
};

// Only the first count tokens are set; the others hold nothing readable, so count is tested before
// a token is indexed.
struct Line {
  Token token[kMaxTokens];
  int count;
  const char* extra;  // first byte of a token past kMaxTokens, or nullptr
  size_t extraLength;
};

struct Context {
  const char* fileName;
  // Counts from 1 and includes skipped lines, so it matches what an editor shows.
  size_t lineNumber;
  char* error;
  size_t errorSize;
};

// The result is false on each path, so a caller can report and give up in one return statement.
// The attribute lets the compiler check the arguments against the format.
__attribute__((format(printf, 2, 3))) bool Fail(const Context& context, const char* format, ...) {
  if (context.errorSize == 0) return false;
  int used = std::snprintf(context.error, context.errorSize, "%s:%zu: ", context.fileName,
                           context.lineNumber);
  // When the prefix alone fills the buffer, the cut prefix stands as the message; going on would
  // make the remaining size below wrap around.
  if (used < 0 || static_cast<size_t>(used) >= context.errorSize) return false;
  va_list args;
  va_start(args, format);
  std::vsnprintf(context.error + used, context.errorSize - used, format, args);
  va_end(args);
  return false;
}

// A token as it may be quoted in a message: printable, and cut short if long.
const char* Shown(const Token& token, char* buffer, size_t bufferSize) {
  size_t n = token.length < kShownTokenChars ? token.length : kShownTokenChars;
  // bufferSize must be at least 4, or this subtraction wraps.
  if (n + 4 > bufferSize) n = bufferSize - 4;
  size_t out = 0;
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so bytes from 0x80 up become '?' whether or not char is signed.
    const unsigned char c = static_cast<unsigned char>(token.text[i]);
    buffer[out++] = (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  }
  // A token of 30 characters is shown as its first 24 and three dots.
  if (n < token.length) {
    buffer[out++] = '.';
    buffer[out++] = '.';
    buffer[out++] = '.';
  }
  buffer[out] = '\0';
  return buffer;
}

// The carriage return counts as blank, so lines ending in CR LF read like those ending in LF.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

void SplitLine(const char* begin, const char* end, Line* line) {
  line->count = 0;
  line->extra = nullptr;
  line->extraLength = 0;
  const char* p = begin;
  while (p < end) {
    while (p < end && IsBlank(*p)) ++p;
    if (p == end) break;
    const char* start = p;
    while (p < end && !IsBlank(*p)) ++p;
    if (line->count < kMaxTokens) {
      line->token[line->count++] = Token{start, static_cast<size_t>(p - start)};
    } else {
      // A sixth token is noted and the scan stops: the array cannot overflow, and the parsers
      // still see that the line is too long.
      line->extra = start;
      line->extraLength = static_cast<size_t>(p - start);
      return;
    }
  }
}

// Lengths are compared first, so "seeds" is not taken for "seed" and memcmp stays within both
// texts.
bool Equals(const Token& token, const char* word) {
  return token.length == std::strlen(word) && std::memcmp(token.text, word, token.length) == 0;
}

// A decimal number within [low, high], with a leading minus only when low is negative.
bool ReadNumber(const Token& token, int64_t low, int64_t high, int32_t* value) {
  size_t i = 0;
  bool negative = false;
  if (low < 0 && token.length > 0 && token.text[0] == '-') {
    negative = true;
    i = 1;
  }
  // Refuses an empty token and a lone minus.
  if (i == token.length) return false;
  const int64_t limit = negative ? -low : high;
  int64_t magnitude = 0;
  for (; i < token.length; ++i) {
    const char c = token.text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    // Tested after each digit, so a long run of digits stops before it can overflow: with high at
    // INT32_MAX, 2147483648 is refused at its tenth digit.
    if (magnitude > limit) return false;
  }
  const int64_t result = negative ? -magnitude : magnitude;
  // Still needed when low is above zero: a frames version of 0 passes the limit test but lies
  // below its minimum of 1.
  if (result < low || result > high) return false;
  *value = static_cast<int32_t>(result);
  return true;
}

bool ReadArgument(const Context& context, const Token& token, const char* what, int64_t low,
                  int64_t high, int32_t* value) {
  if (ReadNumber(token, low, high, value)) return true;
  char shown[kShownTokenChars + 4];
  return Fail(context, "%s must be a whole number from %lld to %lld, not '%s'", what,
              static_cast<long long>(low), static_cast<long long>(high),
              Shown(token, shown, sizeof shown));
}

struct EventShape {
  const char* word;
  ScriptEventKind kind;
  int arguments;
};

// Used for reading and for writing, so a changed word or argument count affects both ways. A new
// kind also needs its case in ReadArguments.
constexpr EventShape kEventShapes[] = {
    {"left", ScriptEventKind::Left, 2},
    {"right", ScriptEventKind::Right, 2},
    {"key", ScriptEventKind::Key, 1},
    {"wheel", ScriptEventKind::Wheel, 1},
};

const EventShape* FindShape(const Token& token) {
  for (const EventShape& shape : kEventShapes) {
    if (Equals(token, shape.word)) return &shape;
  }
  return nullptr;
}

bool ReadArguments(const Context& context, const Line& line, const EventShape& shape,
                   ScriptEvent* event) {
  // The caller's event starts uninitialised; clearing both leaves b at 0 for key and wheel, which
  // take one number.
  event->a = 0;
  event->b = 0;
  switch (shape.kind) {
    case ScriptEventKind::Left:
    case ScriptEventKind::Right:
      return ReadArgument(context, line.token[2], "X", kScriptMinPosition, kScriptMaxPosition,
                          &event->a) &&
             ReadArgument(context, line.token[3], "Y", kScriptMinPosition, kScriptMaxPosition,
                          &event->b);
    case ScriptEventKind::Key:
      return ReadArgument(context, line.token[2], "the key code", kScriptMinKey, kScriptMaxKey,
                          &event->a);
    case ScriptEventKind::Wheel:
      return ReadArgument(context, line.token[2], "the wheel amount", kScriptMinWheel,
                          kScriptMaxWheel, &event->a);
  }
  return false;
}

// Where the lines read so far have come to: frames never go back, and a frame's check
// comes after its events, since it holds the state that frame left.
struct Order {
  int32_t frame = 0;          // of the last event or check
  // Below every valid frame, so no frame counts as checked at the start.
  int32_t checkedFrame = -1;  // of the last check
  // 0 means none yet, since lines count from 1; otherwise the number is quoted when a second one
  // turns up.
  size_t seedLine = 0;
  size_t makerLine = 0;
};

bool ReadFrame(const Context& context, const Line& line, const Order& order, int32_t* frame) {
  char shown[kShownTokenChars + 4];
  if (!ReadNumber(line.token[0], 0, INT32_MAX, frame)) {
    return Fail(context, "expected a frame number from 0 to %d, not '%s'", INT32_MAX,
                Shown(line.token[0], shown, sizeof shown));
  }
  // Equal frames pass, as one frame may have several events: 10, 10, 12 is accepted, 10, 9 is not.
  if (*frame < order.frame) {
    return Fail(context, "frame %d comes after frame %d: events must be in frame order", *frame,
                order.frame);
  }
  // From here on token 1 exists, which ParseScript, ParseEvent and ParseCheck rely on.
  if (line.count < 2) return Fail(context, "frame %d has no event", *frame);
  return true;
}

bool ParseEvent(const Context& context, const Line& line, const Order& order, ScriptEvent* event) {
  char shown[kShownTokenChars + 4];
  // Comparing with the last check alone is enough, because ReadFrame has already refused any
  // earlier frame.
  if (event->frame == order.checkedFrame) {
    return Fail(context, "an event of frame %d after its check: a frame's events come first",
                event->frame);
  }
  const EventShape* shape = FindShape(line.token[1]);
  if (shape == nullptr) {
    return Fail(context, "unknown event '%s' (expected left, right, key, wheel or check)",
                Shown(line.token[1], shown, sizeof shown));
  }
  // The frame and the word are not arguments: "5 left 10 20" has four tokens and gives two.
  const int given = line.count - 2;
  if (given < shape->arguments || line.extra != nullptr || given > shape->arguments) {
    return Fail(context, "%s takes %d %s", shape->word, shape->arguments,
                shape->arguments == 1 ? "number" : "numbers");
  }
  event->kind = shape->kind;
  return ReadArguments(context, line, *shape, event);
}

bool ReadHash(const Token& token, uint64_t* hash) {
  // Exactly 16 digits of 4 bits fill the 64-bit value, so the shifts below push no digit out.
  if (token.length != kHashDigits) return false;
  uint64_t value = 0;
  for (size_t i = 0; i < token.length; ++i) {
    const char c = token.text[i];
    uint64_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint64_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint64_t>(c - 'a' + 10);
    } else {
      return false;
    }
    // Each digit moves the earlier ones up by four bits: a final "2f" adds 2 * 16 + 15 = 47.
    value = value << 4 | digit;
  }
  *hash = value;
  return true;
}

// "F check HASH": the state frame F left, below the maker line that says whose frames the
// hashes are.
bool ParseCheck(const Context& context, const Line& line, const Order& order, int32_t frame,
                Script* out) {
  char shown[kShownTokenChars + 4];
  if (order.makerLine == 0) return Fail(context, "a check line needs a maker line before it");
  if (frame == order.checkedFrame) return Fail(context, "a second check of frame %d", frame);
  if (line.count != 3 || line.extra != nullptr) return Fail(context, "check takes 1 hash");
  uint64_t hash = 0;
  if (!ReadHash(line.token[2], &hash)) {
    return Fail(context, "the check's hash must be %d hex digits 0-9 a-f, not '%s'", kHashDigits,
                Shown(line.token[2], shown, sizeof shown));
  }
  // Tested before the write, so a full array is never written past its end.
  if (out->checkCount == out->checkCapacity) {
    return Fail(context, "too many check lines (at most %zu)", out->checkCapacity);
  }
  out->checks[out->checkCount++] = ScriptCheck{frame, hash};
  return true;
}

// Lines that say how a script starts, each once and before anything happens in it.
bool BeforeEveryEvent(const Context& context, const char* what, size_t* seenLine,
                      const Script& out) {
  if (*seenLine != 0) {
    return Fail(context, "a second %s line (the first is line %zu)", what, *seenLine);
  }
  // Seed and maker lines are not counted here, so the two may come in either order.
  if (out.count > 0 || out.checkCount > 0) {
    return Fail(context, "the %s line must come before every event", what);
  }
  *seenLine = context.lineNumber;
  return true;
}

// "seed S": the first vessel's seed.
bool ParseSeed(const Context& context, const Line& line, Order* order, Script* out) {
  if (!BeforeEveryEvent(context, "seed", &order->seedLine, *out)) return false;
  if (line.count != 2 || line.extra != nullptr) return Fail(context, "seed takes 1 number");
  if (!ReadArgument(context, line.token[1], "the seed", 0, kScriptMaxSeed, &out->seed)) {
    return false;
  }
  out->hasSeed = true;
  return true;
}

bool ReadMakerText(const Context& context, const Token& token, const char* what, char* text) {
  // Strictly less, to leave room for the terminator. The token is never empty, since SplitLine
  // makes none of length 0.
  bool printable = token.length < kMakerTextSize;
  for (size_t i = 0; printable && i < token.length; ++i) {
    // The lower bound also shuts out bytes from 0x80 up where char is signed; the upper one does
    // so where it is not.
    printable = token.text[i] > ' ' && token.text[i] < 0x7F;
  }
  if (!printable) {
    char shown[kShownTokenChars + 4];
    return Fail(context, "%s must be 1 to %zu printable characters, not '%s'", what,
                kMakerTextSize - 1, Shown(token, shown, sizeof shown));
  }
  std::memcpy(text, token.text, token.length);
  text[token.length] = '\0';
  return true;
}

// "maker PROGRAM VERSION frames N": who recorded the script, and which frames it computed.
bool ParseMaker(const Context& context, const Line& line, Order* order, Script* out) {
  if (!BeforeEveryEvent(context, "maker", &order->makerLine, *out)) return false;
  // The count is tested first, so token 3 is read only when it is set.
  if (line.count != 5 || line.extra != nullptr || !Equals(line.token[3], "frames")) {
    return Fail(context, "maker takes a program, its version, 'frames' and a number");
  }
  ScriptMaker& maker = out->maker;
  if (!ReadMakerText(context, line.token[1], "the program", maker.program) ||
      !ReadMakerText(context, line.token[2], "the version", maker.version) ||
      !ReadArgument(context, line.token[4], "the frames version", 1, kScriptMaxFramesVersion,
                    &maker.frames)) {
    return false;
  }
  out->hasMaker = true;
  return true;
}

// Windows editors may save UTF-8 text with a byte-order mark first; it says nothing about
// the script.
size_t ByteOrderMarkBytes(const char* text, size_t size) {
  constexpr char kMark[] = "\xEF\xBB\xBF";
  // Left in place, the mark would stick to the first token, and a first line "seed 5" would not be
  // known as a seed line.
  return size >= 3 && std::memcmp(text, kMark, 3) == 0 ? 3 : 0;
}

bool IsSkipped(const Line& line) {
  // The count comes first because a blank line has no token 0. A # later in a line starts no
  // comment: "5 key 32 # space" is refused for too many arguments.
  return line.count == 0 || line.token[0].text[0] == '#';
}

}  // namespace

// The caller sets the arrays and their capacities beforehand; only the counts and the header
// values are reset here. After a failure, out still holds what was read before the bad line, so it
// is complete only when the result is true.
bool ParseScript(const char* text, size_t size, const char* fileName, Script* out, char* error,
                 size_t errorSize) {
  Context context{fileName, 0, error, errorSize};
  out->count = 0;
  out->hasSeed = false;
  out->seed = 0;
  out->checkCount = 0;
  out->hasMaker = false;
  out->maker = ScriptMaker{};
  if (errorSize > 0) error[0] = '\0';
  if (size > kMaxScriptBytes) {
    if (errorSize > 0) {
      // Written without Fail, as no line has been read that the message could name.
      std::snprintf(error, errorSize, "%s: script too large (%zu bytes, at most %zu)", fileName,
                    size, kMaxScriptBytes);
    }
    return false;
  }
  Order order;
  const char* end = text + size;
  const char* p = text + ByteOrderMarkBytes(text, size);
  while (p < end) {
    ++context.lineNumber;
    const void* found = std::memchr(p, '\n', static_cast<size_t>(end - p));
    // A last line without a newline runs to the end of the text and is read like the others.
    const char* lineEnd = found ? static_cast<const char*>(found) : end;
    Line line;
    SplitLine(p, lineEnd, &line);
    p = found ? lineEnd + 1 : end;
    if (IsSkipped(line)) continue;
    if (Equals(line.token[0], "seed")) {
      if (!ParseSeed(context, line, &order, out)) return false;
      continue;
    }
    if (Equals(line.token[0], "maker")) {
      if (!ParseMaker(context, line, &order, out)) return false;
      continue;
    }
    int32_t frame = 0;
    if (!ReadFrame(context, line, order, &frame)) return false;
    if (Equals(line.token[1], "check")) {
      if (!ParseCheck(context, line, order, frame, out)) return false;
      // Recorded only once the check is accepted; later events of this frame are then refused.
      order.checkedFrame = frame;
    } else {
      if (out->count == out->capacity) {
        return Fail(context, "too many events (at most %zu)", out->capacity);
      }
      ScriptEvent event;
      event.frame = frame;
      if (!ParseEvent(context, line, order, &event)) return false;
      // Stored only when fully read, so count covers whole events and nothing half filled.
      out->events[out->count++] = event;
    }
    // A check moves the frame on as well, so no event after it may name an earlier one.
    order.frame = frame;
  }
  return true;
}

// Returns the length the whole line needs, which may exceed what fitted: "5 left 10 20" with its
// newline gives 13 even if lineSize is 8. The caller must compare the two; 0 means that formatting
// failed.
size_t FormatScriptEvent(const ScriptEvent& event, char* line, size_t lineSize) {
  const char* word = "?";
  int arguments = 0;
  for (const EventShape& shape : kEventShapes) {
    if (shape.kind == event.kind) {
      word = shape.word;
      arguments = shape.arguments;
    }
  }
  const int length =
      arguments == 2
          ? std::snprintf(line, lineSize, "%d %s %d %d\n", event.frame, word, event.a, event.b)
          : std::snprintf(line, lineSize, "%d %s %d\n", event.frame, word, event.a);
  return length < 0 ? 0 : static_cast<size_t>(length);
}

size_t FormatSeedLine(int32_t seed, char* line, size_t lineSize) {
  const int length = std::snprintf(line, lineSize, "seed %d\n", seed);
  return length < 0 ? 0 : static_cast<size_t>(length);
}

// For ParseMaker to read the line back, program and version must be free of blanks and shorter
// than kMakerTextSize.
size_t FormatMakerLine(const char* program, const char* version, int32_t frames, char* line,
                       size_t lineSize) {
  const int length =
      std::snprintf(line, lineSize, "maker %s %s frames %d\n", program, version, frames);
  return length < 0 ? 0 : static_cast<size_t>(length);
}

size_t FormatCheckLine(const ScriptCheck& check, char* line, size_t lineSize) {
  // Padded to 16 lowercase digits, the one form ReadHash accepts: 0x2f is written as
  // 000000000000002f.
  const int length = std::snprintf(line, lineSize, "%d check %016llx\n", check.frame,
                                   static_cast<unsigned long long>(check.hash));
  return length < 0 ? 0 : static_cast<size_t>(length);
}

bool ChooseSeed(std::optional<int32_t> given, const Script& script, const char* scriptName,
                std::optional<int32_t> fallback, int32_t* chosen, char* error, size_t errorSize) {
  // Tests whether a seed was given, not its value, so a given 0 counts. Given 7 with a seed line
  // of 7 is accepted; with 9 it is refused, not overridden.
  if (given && script.hasSeed && *given != script.seed) {
    std::snprintf(error, errorSize, "--seed %d differs from the seed line of %s (seed %d)", *given,
                  scriptName, script.seed);
    return false;
  }
  if (given) {
    *chosen = *given;
  } else if (script.hasSeed) {
    *chosen = script.seed;
  } else if (fallback) {
    *chosen = *fallback;
  } else {
    // Reached only when the user, the script and the caller's fallback all gave nothing;
    // LoadRunScript passes no fallback.
    std::snprintf(error, errorSize, "--seed is required when the script has no seed line");
    return false;
  }
  return true;
}

}  // namespace tolv
