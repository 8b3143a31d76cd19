#include "apps/tolvarenk-web/page_options.h"

#include <cstdio>
#include <cstring>

#include "session/script.h"


namespace tolv {

namespace {

constexpr size_t kValueCapacity = kMaxParameterBytes + 1;

struct Parameter {
  char name[kValueCapacity];
  char value[kValueCapacity];
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class Unescaped { Whole, TooLong, HoldsNul };

// Copies text[0, length) into out, undoing the address's %XX and '+' escapes. Text that does
// not fit, or that would end early at an escaped NUL, is not the parameter it was given as.
Unescaped Unescape(const char* text, size_t length, char* out, size_t capacity) {
  size_t used = 0;
  for (size_t i = 0; i < length; ++i) {
    if (used + 1 == capacity) return Unescaped::TooLong;
    char c = text[i];
    if (c == '+') {
      c = ' ';
    } else if (c == '%' && i + 2 < length && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      c = static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
      if (c == '\0') return Unescaped::HoldsNul;
    }
    out[used++] = c;
  }
  out[used] = '\0';
  return Unescaped::Whole;
}

// A page's parameter refused as the address spells it, with the rule it breaks.
bool RefuseValue(const Parameter& parameter, const char* rule, char* error, size_t errorSize) {
  std::snprintf(error, errorSize, "%s=%s: %s", parameter.name, parameter.value, rule);
  return false;
}

// One line for a name or value Unescape could not take whole; "what" names it.
bool Refuse(Unescaped result, const char* what, char* error, size_t errorSize) {
  if (result == Unescaped::TooLong) {
    std::snprintf(error, errorSize, "%s is too long (at most %zu characters)", what,
                  kMaxParameterBytes);
  } else {
    std::snprintf(error, errorSize, "%s holds a NUL (%%00)", what);
  }
  return false;
}

// The next "name=value" of the query into parameter; false at its end (with *more false) or
// when the name or the value is refused (error says why).
bool NextParameter(const char** cursor, Parameter* parameter, bool* more, char* error,
                   size_t errorSize) {
  const char* at = *cursor;
  while (*at == '&') ++at;
  *more = *at != '\0';
  if (!*more) return false;
  const char* end = std::strchr(at, '&');
  if (end == nullptr) end = at + std::strlen(at);
  const char* equals = static_cast<const char*>(std::memchr(at, '=', end - at));
  const char* nameEnd = equals != nullptr ? equals : end;
  Unescaped name = Unescape(at, nameEnd - at, parameter->name, sizeof parameter->name);
  if (name != Unescaped::Whole) return Refuse(name, "a parameter's name", error, errorSize);
  parameter->value[0] = '\0';
  if (equals != nullptr) {
    Unescaped value =
        Unescape(equals + 1, end - equals - 1, parameter->value, sizeof parameter->value);
    if (value != Unescaped::Whole) {
      char what[kValueCapacity + 32];
      std::snprintf(what, sizeof what, "the value of '%s'", parameter->name);
      return Refuse(value, what, error, errorSize);
    }
  }
  *cursor = end;
  return true;
}

// A script beside the page: a plain file name, never a path.
bool IsPlainFileName(const char* name) {
  if (name[0] == '\0' || name[0] == '.' || std::strlen(name) >= kReplayNameCapacity) return false;
  for (const char* c = name; *c != '\0'; ++c) {
    bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                 *c == '.' || *c == '_' || *c == '-';
    if (!plain) return false;
  }
  return true;
}

enum Name { kSeed, kFrames, kReplay, kSpeed, kLog, kIgnoreChecks, kNames };
constexpr const char* kNameTexts[kNames] = {"seed",  "frames", "replay",
                                            "speed", "log",    "ignore-checks"};

Name Lookup(const char* name) {
  int which = 0;
  while (which < kNames && std::strcmp(name, kNameTexts[which]) != 0) ++which;
  return static_cast<Name>(which);
}

// The value of seed (or of frames) read by the runner's own parser for --seed (--frames), so
// the page takes exactly the numbers the command line takes; refused in the page's words.
bool ReadNumber(const Parameter& parameter, bool seed, SimOptions* run, char* error,
                size_t errorSize) {
  const char* const argv[] = {"tolvarenk", "--seed", seed ? parameter.value : "0", "--frames",
                              seed ? "0" : parameter.value};
  SimOptions read;
  char refusal[kValueCapacity + 64];
  if (ParseOptions(5, argv, &read, refusal, sizeof refusal) == OptionsResult::Run) {
    (seed ? run->seed : run->frames) = seed ? read.seed : read.frames;
    return true;
  }
  char rule[128];
  std::snprintf(rule, sizeof rule, "the %s in the address must be a whole number from 0 to %d",
                seed ? "seed" : "frame count", seed ? kScriptMaxSeed : INT32_MAX);
  return RefuseValue(parameter, rule, error, errorSize);
}

// Notes a parameter that is not the page's (a link shared through a site gains some).
void NoteIgnored(const char* name, PageOptions* options) {
  const size_t used = std::strlen(options->ignored);
  std::snprintf(options->ignored + used, sizeof options->ignored - used, "%s'%s'",
                used == 0 ? "" : ", ", name);
}

}  // namespace

bool ParsePageQuery(const char* query, size_t length, int32_t clockSeed, PageOptions* options,
                    char* error, size_t errorSize) {
  *options = PageOptions{};
  if (length > kMaxQueryBytes) {
    std::snprintf(error, errorSize, "the query is too long (%zu bytes, at most %zu)", length,
                  kMaxQueryBytes);
    return false;
  }
  if (query[0] == '?') ++query;
  options->run.seed = clockSeed;
  options->run.frames = INT32_MAX;
  bool seen[kNames] = {};
  Parameter parameter;
  bool more = true;
  for (const char* cursor = query; NextParameter(&cursor, &parameter, &more, error, errorSize);) {
    const Name which = Lookup(parameter.name);
    if (which == kNames) {
      NoteIgnored(parameter.name, options);
      continue;
    }
    if (seen[which])
      return RefuseValue(parameter, "the address gives it twice: give it once", error, errorSize);
    seen[which] = true;
    const char* value = parameter.value;
    switch (which) {
      case kSeed:
        if (!ReadNumber(parameter, true, &options->run, error, errorSize))
          return false;
        options->seedGiven = true;
        break;
      case kFrames:
        if (!ReadNumber(parameter, false, &options->run, error, errorSize))
          return false;
        break;
      case kReplay:
        if (!IsPlainFileName(value))
          return RefuseValue(parameter, "the replay in the address must name a file beside the page",
                             error, errorSize);
        std::snprintf(options->replay, sizeof options->replay, "%s", value);
        break;
      case kSpeed:
        if (std::strcmp(value, "max") != 0)
          return RefuseValue(parameter, "the speed in the address can only be max", error,
                             errorSize);
        options->maxSpeed = true;
        break;
      case kLog:
      case kIgnoreChecks:
        if (std::strcmp(value, "0") != 0 && std::strcmp(value, "1") != 0)
          return RefuseValue(parameter, "it can only be 0 or 1", error, errorSize);
        (which == kLog ? options->log : options->ignoreChecks) = value[0] == '1';
        break;
      case kNames:
        break;
    }
  }
  return !more;
}

}  // namespace tolv
