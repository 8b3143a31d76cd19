#pragma once

#include <cstdint>
#include <vector>

namespace tolv {

// The icon in the file formats its users read, from the pixels DrawIcon draws.

// The sides a Windows icon holds: the title bar's and the task bar's at every scale, the
// Explorer's large views.
constexpr int kWindowsIconSides[] = {16, 24, 32, 48, 64, 256};

// Encodes side x side 0xAARRGGBB pixels as PNG. Empty when encoding failed.
std::vector<uint8_t> EncodePng(const uint32_t* pixels, int side);

// A Windows .ico file of the icon at kWindowsIconSides: 32-bit bitmaps with their alpha
// and a mask for the small sides, and PNG for 256, as Windows' own icons hold them.
// Empty when encoding failed.
std::vector<uint8_t> MakeWindowsIcon();

}  // namespace tolv
