#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/font_sources.h"
#include "render/gfx.h"
#include "render/tga_image.h"
#include "tests/render/gfx_fixture.h"

namespace {

class FontFile : public GfxFixture {
 protected:
  void SetUp() override {
    deferStart_ = true;
    GfxFixture::SetUp();
  }
  void TearDown() override {
    if (!temporary_.empty()) std::remove(temporary_.c_str());
    GfxFixture::TearDown();
  }
  void StartWithFont(const std::string& path) {
    path_ = path;
    PlatformUseFontTexturePath(path_.c_str());
    StartDevice();
  }
  // Lit pixels of the 16 x 16 glyph square drawn at (x, y).
  std::vector<bool> Coverage(int x, int y) {
    std::vector<bool> lit;
    for (uint32_t p : Read(BackBufferSurface, x, y, 16, 16)) lit.push_back((p & 0xFFFFFF) != 0);
    return lit;
  }
  std::string path_;
  std::string temporary_;  // removed after the test
};

// Unique to this process: test cases may run side by side.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "tolv-font-" + std::to_string(getpid()) + "-" + name;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::vector<uint8_t> TgaHeaderBytes(int width, int height) {
  std::vector<uint8_t> header(kTgaHeaderSize, 0);
  header[2] = 2;
  header[12] = width & 0xFF;
  header[13] = width >> 8;
  header[14] = height & 0xFF;
  header[15] = height >> 8;
  header[16] = 32;
  header[17] = 0x28;
  return header;
}

struct BrokenFontCase {
  const char* name;
  std::vector<uint8_t> (*bytes)();  // nullptr: no file at all
};

std::vector<uint8_t> Empty() {
  return {};
}
std::vector<uint8_t> Truncated() {
  std::vector<uint8_t> bytes = TgaHeaderBytes(256, 256);
  bytes.resize(kTgaHeaderSize + 256 * 256 * 4 / 2, 0xFF);
  return bytes;
}
std::vector<uint8_t> Garbage() {
  std::vector<uint8_t> bytes(300000);
  uint32_t state = 12345;
  for (uint8_t& b : bytes) b = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 16);
  return bytes;
}
std::vector<uint8_t> AbsurdSize() {
  std::vector<uint8_t> bytes = TgaHeaderBytes(65535, 65535);
  bytes.resize(kTgaHeaderSize + 4096, 0xFF);
  return bytes;
}
std::vector<uint8_t> ZeroSize() {
  std::vector<uint8_t> bytes = TgaHeaderBytes(0, 256);
  bytes.resize(kTgaHeaderSize + 4096, 0xFF);
  return bytes;
}

class BrokenFont : public FontFile, public ::testing::WithParamInterface<BrokenFontCase> {};

TEST_P(BrokenFont, GameRunsWithSolidSquaresForGlyphs) {
  const BrokenFontCase& c = GetParam();
  std::string path = temporary_ = TempPath(c.name);
  std::remove(path.c_str());
  if (c.bytes != nullptr) WriteBytes(path, c.bytes());
  StartWithFont(path);
  EXPECT_EQ(FontTexture, nullptr);
  GfxDrawText(300, 300, 0xFFFF0000, "SCORE");
  // Every glyph square solid red (the next glyph's glow changes only the target's alpha).
  for (uint32_t p : Read(BackBufferSurface, 300, 300, 5 * 16, 16))
    ASSERT_EQ(p & 0xFFFFFF, 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFont,
                         ::testing::Values(BrokenFontCase{"Missing", nullptr},
                                           BrokenFontCase{"Empty", Empty},
                                           BrokenFontCase{"Truncated", Truncated},
                                           BrokenFontCase{"Garbage", Garbage},
                                           BrokenFontCase{"AbsurdSize", AbsurdSize},
                                           BrokenFontCase{"ZeroSize", ZeroSize}),
                         [](const auto& info) { return std::string(info.param.name); });

// A font image in which every cell is lit in its top-left quarter, except the cell of '#',
// lit in its bottom-right quarter: shows which cell is drawn and which way up.
std::string WriteQuarterFont(const std::string& path, int side) {
  std::vector<uint32_t> texels(static_cast<size_t>(side) * side, 0x00FFFFFF);
  int cell = side / 16;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      int cx = x % cell, cy = y % cell;
      bool hash = (y / cell) * 16 + x / cell == '#' - 32;
      bool lit = hash ? (cx >= cell / 2 && cy >= cell / 2) : (cx < cell / 2 && cy < cell / 2);
      if (lit) texels[y * side + x] = 0xFFFFFFFF;
    }
  EXPECT_TRUE(WriteTgaFile(path.c_str(), texels.data(), side, side));
  return path;
}

class FontSides : public FontFile, public ::testing::WithParamInterface<int> {};

TEST_P(FontSides, GlyphCellIsDrawnUprightAsA16PixelSquare) {
  temporary_ = TempPath("quarters" + std::to_string(GetParam()) + ".tga");
  StartWithFont(WriteQuarterFont(temporary_, GetParam()));
  ASSERT_NE(FontTexture, nullptr);
  GfxDrawGlyph(40, 40, 0xFFFFFFFF, '"' - 32);
  GfxDrawGlyph(80, 40, 0xFFFFFFFF, '#' - 32);
  std::vector<bool> quote = Coverage(40, 40);
  std::vector<bool> hash = Coverage(80, 40);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(quote[y * 16 + x], x < 8 && y < 8) << x << "," << y;
      ASSERT_EQ(hash[y * 16 + x], x >= 8 && y >= 8) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, FontSides, ::testing::Values(256, 512));

// The font the build makes from the system's monospace face.
TEST_F(FontFile, BuiltFontHasUprightPrintableGlyphs) {
  StartWithFont(TOLV_BUILT_FONT);
  ASSERT_NE(FontTexture, nullptr);
  GfxDrawGlyph(40, 40, 0xFFFFFFFF, '_' - 32);
  GfxDrawGlyph(80, 40, 0xFFFFFFFF, '\'' - 32);
  GfxDrawGlyph(120, 40, 0xFFFFFFFF, 'M' - 32);
  GfxDrawGlyph(160, 40, 0xFFFFFFFF, 0);  // the space cell
  auto litRows = [](const std::vector<bool>& lit, int from, int to) {
    int n = 0;
    for (int i = from * 16; i < to * 16; ++i) n += lit[i];
    return n;
  };
  std::vector<bool> underscore = Coverage(40, 40), apostrophe = Coverage(80, 40);
  std::vector<bool> em = Coverage(120, 40), space = Coverage(160, 40);
  EXPECT_GT(litRows(underscore, 8, 16), 0);
  EXPECT_EQ(litRows(underscore, 0, 8), 0);
  EXPECT_GT(litRows(apostrophe, 0, 8), 0);
  EXPECT_EQ(litRows(apostrophe, 8, 16), 0);
  EXPECT_GT(litRows(em, 0, 16), 20);
  EXPECT_LT(litRows(em, 0, 16), 200);
  EXPECT_EQ(litRows(space, 0, 16), 0);
}

}  // namespace
