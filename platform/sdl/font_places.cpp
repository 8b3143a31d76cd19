/*
 * Builds the ordered font paths purely as text, without looking at the disk. Leading ".." steps
 * shorten the length taken from the program folder, so the folder itself is never altered or
 * copied until AddPlace formats a path into the next free slot.
 */
#include "platform/sdl/font_places.h"

#include <cstdio>
#include <cstring>

namespace tolv {

namespace {

constexpr const char* kFontName = "font.tga";

// Length of folder (ending in '/') once its last component is taken off; "/" stays "/".
size_t ParentLength(const char* folder, size_t length) {
  if (length <= 1) return length;
  size_t end = length - 1;  // the trailing '/'
  while (end > 0 && folder[end - 1] != '/') --end;
  // The slash before the removed component stays: "/opt/game/bin/" has length 14 and gives 10,
  // which is "/opt/game/".
  return end;
}

bool AddPlace(FontPlaces* places, const char* folder, size_t folderLength, const char* rest) {
  char* out = places->path[places->count];
  int written = std::snprintf(out, kFontPlaceCapacity, "%.*s%s%s%s", static_cast<int>(folderLength),
                              folder, rest, *rest != '\0' ? "/" : "", kFontName);
  // snprintf returns the length the whole path needed, so 4096 or more means it was cut. The count
  // then stays as it was, and the next place reuses the slot.
  if (written <= 0 || written >= kFontPlaceCapacity) return false;
  ++places->count;
  return true;
}

}  // namespace

FontPlaces ListFontPlacesFor(const char* programFolder, const char* dataFromProgram) {
  FontPlaces places{};
  AddPlace(&places, programFolder, std::strlen(programFolder), "");
  size_t folderLength = std::strlen(programFolder);
  const char* rest = dataFromProgram;
  // From "/opt/game/bin/" and "../share/x" one step leaves "/opt/game/" and "share/x". The third
  // character is tested so that a folder named "..data" is not taken for a step.
  while (std::strncmp(rest, "..", 2) == 0 && (rest[2] == '/' || rest[2] == '\0')) {
    folderLength = ParentLength(programFolder, folderLength);
    rest += rest[2] == '/' ? 3 : 2;
  }
  AddPlace(&places, programFolder, folderLength, rest);
  return places;
}

FontPlaces ListFontPlaces(const char* programFolder) {
  return ListFontPlacesFor(programFolder, TOLV_DATA_FROM_PROGRAM);
}

void DescribeFontPlaces(const FontPlaces& places, char* text, int textSize) {
  if (textSize <= 0) return;
  text[0] = '\0';
  int used = 0;
  for (int i = 0; i < places.count && used < textSize; ++i) {
    int written = std::snprintf(text + used, static_cast<size_t>(textSize - used), "%s%s",
                                i > 0 ? ", " : "", places.path[i]);
    if (written < 0) return;
    // Adds the length wanted, not the length stored, so used reaches textSize once the text is cut
    // and the loop ends.
    used += written;
  }
}

}  // namespace tolv
