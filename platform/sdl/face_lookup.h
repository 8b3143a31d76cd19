#pragma once

#include <cstddef>

namespace tolv {

// The system face fontconfig picks for a pattern such as "sans" or "monospace".
// False when fontconfig knows no face at all or the match has no file.
bool FindFaceWithFontconfig(const char* pattern, char* path, size_t pathSize);

}  // namespace tolv
