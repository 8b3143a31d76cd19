/*
 * Runs the script parser once over raw bytes and tests everything it left behind in the caller's
 * arrays and error buffer. Each test either passes or goes through Breach, which writes the reason
 * and yields false, so the first failure decides the result. The capacity tests come first because
 * the later ones walk the arrays by the counts the parser reported. Events are tested whether the
 * script was accepted or refused, checks and maker only when accepted, the error text only when
 * refused.
 */
#include "fuzz/script_check.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "session/script.h"

namespace tolv {

namespace {

// Small, so that long inputs reach the capacity limits; the storage is exactly this large
// so that a write past it is caught by the address checks.
constexpr size_t kCapacity = 64;
constexpr size_t kCheckCapacity = 8;
constexpr size_t kErrorSize = 256;
constexpr char kName[] = "fuzz.script";

// The result is false on every call, so a caller can report and fail in one return statement; text
// too long for why is cut to fit.
bool Breach(char* why, size_t whySize, const char* text) {
  std::snprintf(why, whySize, "%s", text);
  return false;
}

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

bool EventValid(const ScriptEvent& e) {
  switch (e.kind) {
    case ScriptEventKind::Left:
    case ScriptEventKind::Right:
      return InRange(e.a, kScriptMinPosition, kScriptMaxPosition) &&
             InRange(e.b, kScriptMinPosition, kScriptMaxPosition);
    case ScriptEventKind::Key:
      return InRange(e.a, kScriptMinKey, kScriptMaxKey);
    case ScriptEventKind::Wheel:
      return InRange(e.a, kScriptMinWheel, kScriptMaxWheel);
  }
  // Reached by a kind outside the listed ones, which therefore counts as invalid.
  return false;
}

bool EventsValid(const Script& script, char* why, size_t whySize) {
  // Starting from 0 also rejects a negative first frame. Equal frames pass: 3, 3, 5 is in order,
  // 3, 2 is not.
  int32_t previous = 0;
  for (size_t i = 0; i < script.count; ++i) {
    const ScriptEvent& e = script.events[i];
    if (e.frame < previous) return Breach(why, whySize, "an event's frame goes backwards");
    if (!EventValid(e)) return Breach(why, whySize, "an event's argument is out of range");
    previous = e.frame;
  }
  return true;
}

// Checks rise strictly and stand below a maker line; a maker holds terminated printable
// names and a frames version of at least 1.
bool ChecksValid(const Script& script, char* why, size_t whySize) {
  for (size_t i = 1; i < script.checkCount; ++i) {
    // Stricter than for events: two checks on the same frame are already a breach.
    if (script.checks[i].frame <= script.checks[i - 1].frame)
      return Breach(why, whySize, "two checks out of frame order");
  }
  if (script.checkCount > 0 && !script.hasMaker)
    return Breach(why, whySize, "checks without a maker line");
  return true;
}

bool MakerTextValid(const char* text) {
  // The search is bounded by the field's size and must come before the loop below, which runs
  // until it meets the terminator.
  const void* end = std::memchr(text, '\0', kMakerTextSize);
  if (end == nullptr || text[0] == '\0') return false;
  for (const char* p = text; *p != '\0'; ++p) {
    // A space fails too. Bytes from 0x80 up fail on either kind of char: as negative values in the
    // first test, as large ones in the second.
    if (*p <= ' ' || *p >= 0x7F) return false;
  }
  return true;
}

bool MakerValid(const Script& script, char* why, size_t whySize) {
  if (!script.hasMaker) return true;
  if (!MakerTextValid(script.maker.program) || !MakerTextValid(script.maker.version))
    return Breach(why, whySize, "a maker's name is not a terminated printable word");
  if (script.maker.frames < 1) return Breach(why, whySize, "a maker's frames version below 1");
  return true;
}

bool ErrorValid(const char* error, char* why, size_t whySize) {
  const void* end = std::memchr(error, '\0', kErrorSize);
  if (end == nullptr) return Breach(why, whySize, "the error text is not terminated");
  if (error[0] == '\0') return Breach(why, whySize, "a refused script gave no error text");
  // The size less one leaves out kName's terminator, so this compares a prefix of 11 characters
  // and more text may follow.
  if (std::strncmp(error, kName, sizeof kName - 1) != 0)
    return Breach(why, whySize, "the error text does not name the script");
  if (std::strchr(error, '\n') != nullptr)
    return Breach(why, whySize, "the error text is more than one line");
  return true;
}

}  // namespace

bool CheckScriptParse(const uint8_t* data, size_t size, char* why, size_t whySize) {
  // The text gets storage of exactly its size: no terminator to lean on.
  std::unique_ptr<char[]> text(new char[size > 0 ? size : 1]);
  // An empty input may come with a null pointer, which memcpy must not be given even for zero
  // bytes.
  if (size > 0) std::memcpy(text.get(), data, size);
  std::unique_ptr<ScriptEvent[]> events(new ScriptEvent[kCapacity]);
  std::unique_ptr<ScriptCheck[]> checks(new ScriptCheck[kCheckCapacity]);
  char error[kErrorSize];
  // Filled with a non-zero byte so that a terminator found later can only have been written by the
  // parser.
  std::memset(error, 'x', sizeof error);
  Script script{events.get(), kCapacity, 0};
  script.checks = checks.get();
  script.checkCapacity = kCheckCapacity;
  const bool ok = ParseScript(text.get(), size, kName, &script, error, sizeof error);
  if (script.count > kCapacity) return Breach(why, whySize, "more events than the capacity");
  if (script.checkCount > kCheckCapacity)
    return Breach(why, whySize, "more checks than the capacity");
  if (!EventsValid(script, why, whySize)) return false;
  if (ok && !ChecksValid(script, why, whySize)) return false;
  if (ok && !MakerValid(script, why, whySize)) return false;
  if (!ok) return ErrorValid(error, why, whySize);
  return true;
}

}  // namespace tolv
