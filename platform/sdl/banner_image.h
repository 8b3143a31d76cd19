#pragma once

#include <cstdint>

namespace tolv {

// The pause banner's picture: "PAUSE" in a face at 320 pixels of line height, white with
// the glyphs' coverage as alpha. Made at build time into a plain image file and, where
// the system's faces can be read, at start.

constexpr int32_t kBannerLineHeight = 320;

struct BannerImage {
  uint32_t* pixels;  // 0xAARRGGBB words, row 0 at the top, width words a row
  int32_t width;
  int32_t height;
};

// Renders the banner with the face in the file at facePath. False, with nothing held,
// when the face cannot be opened or rendered.
bool RenderBannerImage(const char* facePath, BannerImage* image);
void FreeBannerImage(BannerImage* image);

}  // namespace tolv
