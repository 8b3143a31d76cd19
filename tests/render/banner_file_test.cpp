/*
 * Decodes the banner TGA made by the build, renders the same banner afresh from the system's sans
 * face, and compares the two. The result therefore depends on both using the same installed font.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/sdl/banner_image.h"
#include "platform/sdl/face_lookup.h"
#include "platform/tga_image.h"

namespace tolv {

namespace {

// A file that cannot be opened gives an empty vector, which the caller notices when the header
// fails to parse.
std::vector<uint8_t> ReadFile(const char* path) {
  std::vector<uint8_t> bytes;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return bytes;
  uint8_t chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return bytes;
}

// The build's banner file is the banner the desktop game renders at start, pixel for pixel.
TEST(BannerFile, HoldsTheBannerOfTheDefaultSansFace) {
  std::vector<uint8_t> bytes = ReadFile(TOLV_BUILT_BANNER);
  TgaHeader header;
  ASSERT_TRUE(ParseTgaHeader(bytes.data(), bytes.size(), &header)) << TOLV_BUILT_BANNER;
  std::vector<uint32_t> fromFile(size_t{header.width} * header.height);
  ASSERT_TRUE(DecodeTga(bytes.data(), bytes.size(), header, fromFile.data()));

  char face[4096];
  ASSERT_TRUE(FindFaceWithFontconfig("sans", face, sizeof face));
  BannerImage rendered;
  ASSERT_TRUE(RenderBannerImage(face, &rendered));
  // Copied out because the pixels are released by FreeBannerImage before the comparison.
  std::vector<uint32_t> expected(rendered.pixels,
                                 rendered.pixels + size_t{1} * rendered.width * rendered.height);
  // Sizes are compared on their own, since equal pixel counts could hide a different shape.
  EXPECT_EQ(header.width, rendered.width);
  EXPECT_EQ(header.height, rendered.height);
  FreeBannerImage(&rendered);
  EXPECT_NEAR(header.height, kBannerLineHeight, 3);
  EXPECT_TRUE(fromFile == expected);
  size_t inked = 0;
  // Only opaque white counts, so the soft edges of letters are left out.
  for (uint32_t p : fromFile) inked += (p >> 24) == 0xFF && (p & 0xFFFFFF) == 0xFFFFFF;
  EXPECT_GT(inked, fromFile.size() / 10) << "the letters cover a good part of the picture";
}

}  // namespace

}  // namespace tolv
