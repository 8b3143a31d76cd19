/*
 * Decodes small TGA images built in memory and compares the packed pixels, alpha in the top byte,
 * with hand-written tables; then does round trips through real files. Each parameterised case goes
 * through FileBytes, ParseTgaHeader and DecodeTga in that order, because the decoder needs the
 * parsed header beside the same bytes. The file tests start from WriteTgaFile, so they show that
 * writer and reader agree, while the byte tables pin down the layout itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/tga_image.h"

namespace tolv {

namespace {

// A 3 x 2 image: each stored pixel's bytes are given in file order (B, G, R[, A] or grey).
struct DecodeCase {
  const char* name;
  uint8_t imageType;
  uint8_t pixelBits;
  uint8_t descriptor;
  std::vector<uint8_t> stored;
  std::vector<uint32_t> expected;  // row 0 at the top; empty: refused
};

std::vector<uint8_t> FileBytes(const DecodeCase& c) {
  std::vector<uint8_t> bytes(kTgaHeaderSize, 0);
  // The pixels start two bytes after the header. A decoder that ignored this length would take 'i'
  // and 'd' for the first pixel's blue and green.
  bytes[0] = 2;  // an id field, skipped
  bytes[2] = c.imageType;
  bytes[12] = 3;
  bytes[14] = 2;
  bytes[16] = c.pixelBits;
  bytes[17] = c.descriptor;
  bytes.push_back('i');
  bytes.push_back('d');
  bytes.insert(bytes.end(), c.stored.begin(), c.stored.end());
  return bytes;
}

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheImageTopRowFirst) {
  const DecodeCase& c = GetParam();
  std::vector<uint8_t> bytes = FileBytes(c);
  TgaHeader header;
  ASSERT_TRUE(ParseTgaHeader(bytes.data(), bytes.size(), &header));
  // The filler value is in none of the expected tables, so a pixel the decoder left unwritten
  // shows up as a mismatch.
  std::vector<uint32_t> pixels(6, 0x12345678);
  bool decoded = DecodeTga(bytes.data(), bytes.size(), header, pixels.data());
  // The header has parsed even for the cases to be refused, so the refusal has to come from
  // DecodeTga.
  EXPECT_EQ(decoded, !c.expected.empty());
  if (decoded) {
    EXPECT_EQ(pixels, c.expected);
  }
}

const std::vector<uint32_t> kSixColours = {0x80102030, 0xFF405060, 0x00708090,
                                           0x01A0B0C0, 0x02D0E0F0, 0xFE010203};

// In the descriptor, 0x20 means the top row is stored first and the low four bits count the alpha
// bits. So 0x28 keeps the fourth byte, while 0x20 ignores it and gives 0xFF. Truncated holds 23 of
// the 3 * 2 * 4 = 24 bytes needed; the 16-bit case has its full 12 bytes, so its length is not the
// reason for refusal.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Decode,
    ::testing::Values(
        DecodeCase{"TopFirst32",
                   2,
                   32,
                   0x28,
                   {0x30, 0x20, 0x10, 0x80, 0x60, 0x50, 0x40, 0xFF, 0x90, 0x80, 0x70, 0x00,
                    0xC0, 0xB0, 0xA0, 0x01, 0xF0, 0xE0, 0xD0, 0x02, 0x03, 0x02, 0x01, 0xFE},
                   kSixColours},
        DecodeCase{"BottomFirst32",
                   2,
                   32,
                   0x08,
                   {0xC0, 0xB0, 0xA0, 0x01, 0xF0, 0xE0, 0xD0, 0x02, 0x03, 0x02, 0x01, 0xFE,
                    0x30, 0x20, 0x10, 0x80, 0x60, 0x50, 0x40, 0xFF, 0x90, 0x80, 0x70, 0x00},
                   kSixColours},
        DecodeCase{"NoAlphaBitsIsOpaque",
                   2,
                   32,
                   0x20,
                   {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0, 13, 14, 15, 0, 16, 17, 18, 0},
                   {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A, 0xFF0F0E0D, 0xFF121110}},
        DecodeCase{"TopFirst24",
                   2,
                   24,
                   0x20,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                   {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A, 0xFF0F0E0D, 0xFF121110}},
        DecodeCase{"Grey8",
                   3,
                   8,
                   0x20,
                   {0x00, 0x7F, 0xFF, 0x01, 0x02, 0x03},
                   {0xFF000000, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF010101, 0xFF020202, 0xFF030303}},
        DecodeCase{"Truncated", 2, 32, 0x28, std::vector<uint8_t>(23, 0xFF), {}},
        DecodeCase{"SixteenBitsRefused", 2, 16, 0x20, std::vector<uint8_t>(12, 0xFF), {}},
        DecodeCase{"RunLengthRefused", 10, 32, 0x28, std::vector<uint8_t>(24, 0xFF), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeWritten, ReadsBackWhatTheFontMakerWrites) {
  const std::string path = ::testing::TempDir() + "tolv-decode-" + std::to_string(getpid()) + ".tga";
  std::vector<uint32_t> image(40 * 7);
  // The products are cut to 32 bits and vary in all four bytes, alpha included, so swapped rows,
  // columns or channels would not compare equal.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint32_t>(i * 2654435761u);
  ASSERT_TRUE(WriteTgaFile(path.c_str(), image.data(), 40, 7));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The buffer has a byte to spare and is then cut to the count fread returned, so a short file
  // reaches the decoder short and not padded with zeros.
  std::vector<uint8_t> bytes(kTgaHeaderSize + image.size() * 4 + 1);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  std::remove(path.c_str());
  TgaHeader header;
  ASSERT_TRUE(ParseTgaHeader(bytes.data(), bytes.size(), &header));
  std::vector<uint32_t> decoded(image.size());
  ASSERT_TRUE(DecodeTga(bytes.data(), bytes.size(), header, decoded.data()));
  EXPECT_EQ(decoded, image);
}

// A whole file read back as written; one cut short, or of another kind, refused as no TGA.
TEST(ReadWhole, ReadsAWrittenFileAndRefusesOthers) {
  const std::string path = ::testing::TempDir() + "tolv-read-" + std::to_string(getpid()) + ".tga";
  std::vector<uint32_t> image(33 * 5);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint32_t>(i * 2246822519u);
  ASSERT_TRUE(WriteTgaFile(path.c_str(), image.data(), 33, 5));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::vector<uint32_t> pixels;
  TgaHeader header{};
  EXPECT_EQ(ReadTga(file, &pixels, &header), TgaRead::Read);
  std::fclose(file);
  EXPECT_EQ(header.width, 33);
  EXPECT_EQ(header.height, 5);
  EXPECT_EQ(pixels, image);

  for (const long keep : {0L, 17L, static_cast<long>(kTgaHeaderSize + 4 * image.size() - 1)}) {
    ASSERT_EQ(truncate(path.c_str(), keep), 0);
    file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ReadTga(file, &pixels, &header), TgaRead::NotTga) << keep << " bytes";
    std::fclose(file);
  }
  std::remove(path.c_str());
}

}  // namespace

}  // namespace tolv
