#include "tools/make_icon/icon_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include "tools/make_icon/icon_art.h"

namespace tolv {

namespace {

constexpr int kPngSide = 256;  // from this side on the picture is stored as PNG
constexpr size_t kDirectoryEntrySize = 16;
constexpr size_t kBitmapHeaderSize = 40;

void Put16(std::vector<uint8_t>* out, uint32_t value) {
  out->push_back(static_cast<uint8_t>(value));
  out->push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>* out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A bitmap of twice the height: the colours bottom row first, then the mask, one bit a
// pixel (set where the icon is wholly transparent), each row a whole number of 32 bits.
std::vector<uint8_t> EncodeBitmap(const std::vector<uint32_t>& pixels, int side) {
  const size_t maskRowBytes = static_cast<size_t>((side + 31) / 32) * 4;
  std::vector<uint8_t> out;
  Put32(&out, kBitmapHeaderSize);
  Put32(&out, static_cast<uint32_t>(side));
  Put32(&out, static_cast<uint32_t>(side) * 2);
  Put16(&out, 1);   // planes
  Put16(&out, 32);  // bits a pixel
  Put32(&out, 0);   // uncompressed
  Put32(&out, static_cast<uint32_t>(side * side * 4 + maskRowBytes * side));
  for (int i = 0; i < 4; ++i) Put32(&out, 0);  // resolution and palette: none
  for (int y = side - 1; y >= 0; --y) {
    for (int x = 0; x < side; ++x) Put32(&out, pixels[static_cast<size_t>(y) * side + x]);
  }
  for (int y = side - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskRowBytes, 0);
    for (int x = 0; x < side; ++x) {
      if ((pixels[static_cast<size_t>(y) * side + x] >> 24) == 0) row[x / 8] |= 0x80 >> (x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint32_t* pixels, int side) {
  // A PNG is never much larger than its raw pixels.
  std::vector<uint8_t> out(static_cast<size_t>(side) * side * 4 + 65536);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(pixels), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_RWops* memory = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  const bool written = surface != nullptr && memory != nullptr && IMG_SavePNG_RW(surface, memory, 0) == 0;
  const Sint64 size = memory != nullptr ? SDL_RWtell(memory) : -1;
  if (memory != nullptr) SDL_RWclose(memory);
  SDL_FreeSurface(surface);
  out.resize(written && size > 0 ? static_cast<size_t>(size) : 0);
  return out;
}

std::vector<uint8_t> MakeWindowsIcon() {
  std::vector<std::vector<uint8_t>> images;
  for (int side : kWindowsIconSides) {
    std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
    DrawIcon(side, pixels.data());
    images.push_back(side >= kPngSide ? EncodePng(pixels.data(), side) : EncodeBitmap(pixels, side));
    if (images.back().empty()) return {};
  }
  std::vector<uint8_t> out;
  Put16(&out, 0);  // reserved
  Put16(&out, 1);  // an icon, not a cursor
  Put16(&out, static_cast<uint32_t>(images.size()));
  size_t offset = 6 + kDirectoryEntrySize * images.size();
  for (size_t i = 0; i < images.size(); ++i) {
    const int side = kWindowsIconSides[i];
    out.push_back(static_cast<uint8_t>(side >= 256 ? 0 : side));  // 0 stands for 256
    out.push_back(static_cast<uint8_t>(side >= 256 ? 0 : side));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(&out, 1);   // planes
    Put16(&out, 32);  // bits a pixel
    Put32(&out, static_cast<uint32_t>(images[i].size()));
    Put32(&out, static_cast<uint32_t>(offset));
    offset += images[i].size();
  }
  for (const std::vector<uint8_t>& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace tolv
