/*
 * Words a recording's maker against this build and decides whether its replay is accepted; the
 * version texts are only shown, while the frames numbers decide.
 */
#include "session/maker.h"

#include <cstdio>

namespace tolv {

const char kGameVersionNumber[] = TOLV_VERSION;

void DescribeMakers(const ScriptMaker& maker, const char* program, char* text, size_t textSize) {
  std::snprintf(text, textSize, "recorded by %s %s, frames %d; this is %s %s, frames %d",
                maker.program, maker.version, maker.frames, program, kGameVersionNumber,
                kFramesVersion);
}

bool AcceptReplayFrames(const Script& script, const char* name, const char* program, char* error,
                        size_t errorSize) {
  // maker counts only when hasMaker is set. With kFramesVersion at 2, a script marked frames 1 is
  // refused.
  if (!script.hasMaker || script.maker.frames == kFramesVersion) return true;
  char makers[kMakersSize];
  DescribeMakers(script.maker, program, makers, sizeof makers);
  std::snprintf(error, errorSize, "%s: recorded with other frames (%s)", name, makers);
  return false;
}

}  // namespace tolv
