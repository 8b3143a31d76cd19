#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace tolv {

// The Truevision TGA files the game reads and its font maker writes.

constexpr size_t kTgaHeaderSize = 18;
constexpr int32_t kTgaMaxSide = 4096;  // larger images are refused, not allocated

struct TgaHeader {
  uint8_t idLength;
  uint8_t colourMapType;
  uint8_t imageType;  // 2 = uncompressed true colour, 3 = uncompressed grey
  uint16_t colourMapLength;
  uint8_t colourMapEntryBits;
  uint16_t width;
  uint16_t height;
  uint8_t pixelBits;
  uint8_t descriptor;  // bits 0-3 alpha bits, bit 5 top-left origin
};

bool ParseTgaHeader(const uint8_t* bytes, size_t size, TgaHeader* header);

// What keeps bytes from being a whole uncompressed TGA of sensible size. With None the file
// can be handed to the image decoder without it reading past the end or allocating absurdly.
enum class TgaFault {
  None,
  Truncated,        // shorter than its header or than the pixels it declares
  NotUncompressed,  // another kind of image, or no image at all
  NoPixels,         // a width or height of 0
  TooLarge,         // a side over kTgaMaxSide
};

TgaFault CheckUncompressedTga(const uint8_t* bytes, size_t size, TgaHeader* header);

// Decodes a whole uncompressed TGA (as CheckUncompressedTga accepts it) of 24 or 32
// bits a pixel, or 8-bit grey, into 0xAARRGGBB words, row 0 at the top; pixels holds
// width x height words. A TGA without alpha bits is opaque. False for anything else.
bool DecodeTga(const uint8_t* bytes, size_t size, const TgaHeader& header, uint32_t* pixels);

// What reading a whole TGA file into pixels came to.
enum class TgaRead { Read, NotTga, Undecodable };

// Reads the open file to its end and decodes it into pixels (width x height words, as
// DecodeTga gives them) and header; the caller closes the file.
TgaRead ReadTga(std::FILE* file, std::vector<uint32_t>* pixels, TgaHeader* header);

// Writes 0xAARRGGBB pixels (row 0 at the top) as an uncompressed 32-bit TGA with its origin
// at the top left.
bool WriteTgaFile(const char* path, const uint32_t* pixels, int32_t width, int32_t height);

}  // namespace tolv
