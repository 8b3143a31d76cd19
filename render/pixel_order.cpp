/*
 * Converts pixels with shifts on whole words, so the results do not depend on the machine's byte
 * order, and reverses rows in place.
 */
#include "render/pixel_order.h"

#include <algorithm>
#include <cstring>

namespace tolv {

void ArgbToRgbaBytes(const uint32_t* argb, int32_t width, int32_t height, int32_t rowPixels,
                     uint8_t* rgba) {
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t* row = argb + static_cast<size_t>(y) * rowPixels;
    for (int32_t x = 0; x < width; ++x, rgba += 4) {
      rgba[0] = static_cast<uint8_t>(row[x] >> 16);
      rgba[1] = static_cast<uint8_t>(row[x] >> 8);
      rgba[2] = static_cast<uint8_t>(row[x]);
      rgba[3] = static_cast<uint8_t>(row[x] >> 24);
    }
  }
}

void RgbaBytesToArgb(uint32_t* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t bytes[4];
    // Copied out first, because the word is written over the same four bytes: 11 22 33 44 in hex
    // becomes 0x44112233.
    std::memcpy(bytes, &pixels[i], 4);
    pixels[i] =
        uint32_t{bytes[3]} << 24 | uint32_t{bytes[0]} << 16 | uint32_t{bytes[1]} << 8 | bytes[2];
  }
}

void FlipRows(uint32_t* pixels, int32_t width, int32_t height) {
  // Swaps from both ends inward; an odd height leaves its middle row alone, and a height of 0 or 1
  // swaps nothing.
  for (int32_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    uint32_t* upper = pixels + static_cast<size_t>(top) * width;
    std::swap_ranges(upper, upper + width, pixels + static_cast<size_t>(bottom) * width);
  }
}

}  // namespace tolv
