#pragma once

#include <cstddef>
#include <cstdint>

namespace tolv {

// The game keeps pixels as 0xAARRGGBB words; GL ES reads and writes them as the bytes R, G,
// B, A. Desktop GL and GL ES share that byte order, so both go through these.

// width x height words, rowPixels words apart, into tightly packed R, G, B, A bytes.
void ArgbToRgbaBytes(const uint32_t* argb, int32_t width, int32_t height, int32_t rowPixels,
                     uint8_t* rgba);

// count pixels read as R, G, B, A bytes, turned into words where they lie.
void RgbaBytesToArgb(uint32_t* pixels, size_t count);

// Turns width x height words upside down where they lie: the first row becomes the last.
void FlipRows(uint32_t* pixels, int32_t width, int32_t height);

}  // namespace tolv
