#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// Pictures made at build time by the native tools and compiled into the program, for a build
// that has no files of its own to read them from (the browser's page) or is one program
// file alone (Windows), and the desktop window's icon. Each build holds those it uses.

// The bitmap font (make_font) and the pause banner (make_banner).
extern const uint8_t kFontTga[];
extern const size_t kFontTgaSize;
extern const uint8_t kBannerTga[];
extern const size_t kBannerTgaSize;

// The icon the window shows in its frame and task list (make_icon).
extern const uint8_t kWindowIconTga[];
extern const size_t kWindowIconTgaSize;

}  // namespace tolv
