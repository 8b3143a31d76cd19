#pragma once

namespace tolv {

// The places the game looks for its bitmap font "font.tga", in order: beside the program
// file (the build tree), then the installed data folder relative to the program's folder
// (bin/../share/tolvarenk/), so that the game finds its font under any install prefix.

constexpr int kFontPlaceCount = 2;
constexpr int kFontPlaceCapacity = 4096;

struct FontPlaces {
  char path[kFontPlaceCount][kFontPlaceCapacity];
  int count;  // places that fitted; the rest are left out
};

// programFolder: the program file's folder, ending in '/' as SDL_GetBasePath gives it.
// The data folder is where this build installs it.
FontPlaces ListFontPlaces(const char* programFolder);

// The same for a data folder given relative to the program folder, such as
// "../share/tolvarenk": its leading ".." steps are taken off programFolder.
FontPlaces ListFontPlacesFor(const char* programFolder, const char* dataFromProgram);

// The places joined by ", " into text (cut to fit), for telling where the font was sought.
void DescribeFontPlaces(const FontPlaces& places, char* text, int textSize);

}  // namespace tolv
