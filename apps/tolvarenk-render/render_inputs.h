#pragma once

#include <cstdio>

namespace tolv {

// The drawing started in memory with the pictures made at build time, "font.tga" and
// "banner.tga", read beside the program file (the build tree) or from the installed data
// folder: the same pixels on every machine, whatever faces it has. A picture that cannot
// be read is told on err and left out (square glyphs, no banner). False, with the reason
// on err, when the drawing cannot start.
bool StartDrawingInMemory(const char* program, FILE* err);
void StopDrawingInMemory();

}  // namespace tolv
