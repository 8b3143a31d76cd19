/*
 * Resolves a fontconfig pattern to the path of the best matching font file, leaving path an empty
 * string on failure unless pathSize is 0.
 */
#include "platform/sdl/face_lookup.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace tolv {

bool FindFaceWithFontconfig(const char* pattern, char* path, size_t pathSize) {
  if (pathSize == 0) return false;
  path[0] = '\0';
  // A configuration of our own, released afterwards: the lookup runs once at start and
  // leaves nothing of fontconfig behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return false;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted == nullptr) {
    FcConfigDestroy(config);
    return false;
  }
  // Both substitutions fill in the pattern and have to run before FcFontMatch.
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, wanted, &result);
  FcPatternDestroy(wanted);
  bool found = false;
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    // The file string belongs to match, so it is copied out before match is destroyed. snprintf
    // returns the full length needed, so a path that does not fit counts as not found.
    int written = std::snprintf(path, pathSize, "%s", reinterpret_cast<const char*>(file));
    found = written > 0 && static_cast<size_t>(written) < pathSize;
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcConfigDestroy(config);
  if (!found) path[0] = '\0';
  return found;
}

}  // namespace tolv
