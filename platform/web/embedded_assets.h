#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// The pictures made at build time by the native font and banner makers, compiled into the
// browser build: the page has no files of its own to read them from.

extern const uint8_t kFontTga[];
extern const size_t kFontTgaSize;
extern const uint8_t kBannerTga[];
extern const size_t kBannerTgaSize;

}  // namespace tolv
