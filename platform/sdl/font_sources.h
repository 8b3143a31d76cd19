#pragma once

#include <cstddef>

namespace tolv {

// Where the drawing's two fonts come from. The defaults are the game's; tests substitute
// others before PlatformStartDrawing.

// Finds the file of the system face best matching pattern (a fontconfig name such as
// "sans" or "monospace"). Writes a zero-terminated path; false when there is none.
using FaceLookup = bool (*)(const char* pattern, char* path, size_t pathSize);

// nullptr restores the default: "font.tga" from its places (font_places.h).
void PlatformUseFontTexturePath(const char* path);

// nullptr restores the default: fontconfig.
void PlatformUseFaceLookup(FaceLookup lookup);

}  // namespace tolv
