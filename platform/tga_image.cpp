/*
 * Turns uncompressed TGA bytes into 0xAARRGGBB words and writes such words back as a file.
 * Decoding goes through CheckUncompressedTga first, which bounds the sides and proves the declared
 * pixels are present, so the pixel loop needs no bounds checks of its own. ReadTga runs check,
 * allocation and decoding in that order; a direct caller of DecodeTga sizes the pixels from the
 * checked header itself.
 */
#include "platform/tga_image.h"

#include <cstdio>

namespace tolv {

namespace {

uint16_t ReadLittle16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

void WriteLittle16(uint8_t* bytes, int32_t value) {
  bytes[0] = static_cast<uint8_t>(value & 0xFF);
  bytes[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Rounds up to whole bytes: 15 bits give (15 + 7) / 8 = 2.
size_t BytesPerPixel(uint8_t bits) {
  return (bits + 7u) / 8u;
}

bool IsUncompressedKind(const TgaHeader& header) {
  if (header.colourMapType != 0) return false;
  if (header.imageType == 2) {
    return header.pixelBits == 15 || header.pixelBits == 16 || header.pixelBits == 24 ||
           header.pixelBits == 32;
  }
  return header.imageType == 3 && header.pixelBits == 8;
}

uint32_t DecodePixel(const uint8_t* at, uint8_t pixelBits, bool hasAlpha) {
  // The multiplication copies the grey into red, green and blue: 0x80 becomes 0x808080.
  if (pixelBits == 8) return 0xFF000000u | at[0] * 0x010101u;
  uint32_t alpha = pixelBits == 32 && hasAlpha ? at[3] : 0xFFu;
  return alpha << 24 | uint32_t{at[2]} << 16 | uint32_t{at[1]} << 8 | at[0];
}

}  // namespace

bool ParseTgaHeader(const uint8_t* bytes, size_t size, TgaHeader* header) {
  if (size < kTgaHeaderSize) return false;
  header->idLength = bytes[0];
  header->colourMapType = bytes[1];
  header->imageType = bytes[2];
  header->colourMapLength = ReadLittle16(bytes + 5);
  header->colourMapEntryBits = bytes[7];
  header->width = ReadLittle16(bytes + 12);
  header->height = ReadLittle16(bytes + 14);
  header->pixelBits = bytes[16];
  header->descriptor = bytes[17];
  return true;
}

TgaFault CheckUncompressedTga(const uint8_t* bytes, size_t size, TgaHeader* header) {
  if (!ParseTgaHeader(bytes, size, header)) return TgaFault::Truncated;
  if (!IsUncompressedKind(*header)) return TgaFault::NotUncompressed;
  if (header->width == 0 || header->height == 0) return TgaFault::NoPixels;
  if (header->width > kTgaMaxSide || header->height > kTgaMaxSide) return TgaFault::TooLarge;
  // With both sides already bounded, the product is at most 4096 x 4096 x 4 = 67108864, which fits
  // even a 32-bit size_t.
  size_t pixelBytes = size_t{header->width} * header->height * BytesPerPixel(header->pixelBits);
  if (size < kTgaHeaderSize + header->idLength + pixelBytes) return TgaFault::Truncated;
  return TgaFault::None;
}

// The header must be the one parsed from these same bytes: the size check uses a fresh parse, the
// loop uses the argument.
bool DecodeTga(const uint8_t* bytes, size_t size, const TgaHeader& header, uint32_t* pixels) {
  TgaHeader parsed;
  if (CheckUncompressedTga(bytes, size, &parsed) != TgaFault::None) return false;
  // Depths of 15 and 16 pass the check but are not unpacked here, which ReadTga reports as
  // Undecodable.
  if (header.pixelBits != 8 && header.pixelBits != 24 && header.pixelBits != 32) return false;
  const size_t step = BytesPerPixel(header.pixelBits);
  const bool hasAlpha = (header.descriptor & 0x0F) != 0;
  const bool topFirst = (header.descriptor & 0x20) != 0;
  const uint8_t* stored = bytes + kTgaHeaderSize + header.idLength;
  for (int32_t row = 0; row < header.height; ++row) {
    // Rows stored from the bottom are flipped: with height 3, stored row 0 lands at y = 2.
    const int32_t y = topFirst ? row : header.height - 1 - row;
    uint32_t* out = pixels + static_cast<size_t>(y) * header.width;
    for (int32_t x = 0; x < header.width; ++x, stored += step)
      out[x] = DecodePixel(stored, header.pixelBits, hasAlpha);
  }
  return true;
}

bool WriteTgaFile(const char* path, const uint32_t* pixels, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || width > kTgaMaxSide || height > kTgaMaxSide) return false;
  uint8_t header[kTgaHeaderSize] = {};
  header[2] = 2;
  WriteLittle16(header + 12, width);
  WriteLittle16(header + 14, height);
  header[16] = 32;
  header[17] = 0x28;  // 8 alpha bits, rows stored from the top
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
  for (int32_t i = 0; ok && i < width * height; ++i) {
    uint32_t p = pixels[i];
    uint8_t bgra[4] = {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8),
                       static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 24)};
    ok = std::fwrite(bgra, 1, 4, file) == 4;
  }
  // The close comes first in the condition so that it happens even after a failed write; it also
  // flushes, so its own failure counts. A failed write leaves a partial file behind.
  return std::fclose(file) == 0 && ok;
}

TgaRead ReadTga(std::FILE* file, std::vector<uint32_t>* pixels, TgaHeader* header) {
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  // An empty file stops here as Truncated, before a byte is read.
  if (CheckUncompressedTga(bytes.data(), bytes.size(), header) != TgaFault::None)
    return TgaRead::NotTga;
  pixels->resize(static_cast<size_t>(header->width) * header->height);
  if (!DecodeTga(bytes.data(), bytes.size(), *header, pixels->data())) return TgaRead::Undecodable;
  return TgaRead::Read;
}

}  // namespace tolv
