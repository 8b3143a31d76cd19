#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/font_sources.h"
#include "render/gfx.h"
#include "platform/tga_image.h"
#include "tests/render/platform_fixture.h"

namespace tolv {

namespace {

class FontFile : public PlatformFixture {
 protected:
  void SetUp() override {
    deferStart_ = true;
    PlatformFixture::SetUp();
  }
  void TearDown() override {
    if (!temporary_.empty()) std::remove(temporary_.c_str());
    PlatformFixture::TearDown();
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
  std::vector<uint8_t> (*bytes)();  // nullptr: no file at all, or one that make lays down
  const char* says;                 // how the line on standard error names the fault
  // Lays down something other than a file of bytes at temporary; returns the path to load.
  std::string (*make)(const std::string& temporary) = nullptr;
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
// A whole, well-formed font whose alpha is 0 everywhere: every glyph would vanish.
std::vector<uint8_t> Transparent() {
  std::vector<uint8_t> bytes = TgaHeaderBytes(256, 256);
  for (int i = 0; i < 256 * 256; ++i) bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0x00});
  return bytes;
}

// A FIFO opened for reading waits for a writer that never comes, unless opened without
// waiting.
std::string Fifo(const std::string& temporary) {
  EXPECT_EQ(mkfifo(temporary.c_str(), 0600), 0);
  return temporary;
}
std::string Folder(const std::string& temporary) {
  EXPECT_EQ(mkdir(temporary.c_str(), 0700), 0);
  return temporary;
}
// A name that runs through a plain file as if it were a folder cannot be opened.
std::string ThroughAFile(const std::string& temporary) {
  WriteBytes(temporary, {1, 2, 3});
  return temporary + "/font.tga";
}
// Over the largest file a font within the side limit can be; sparse, so nothing is written.
std::string HugeFile(const std::string& temporary) {
  WriteBytes(temporary, TgaHeaderBytes(256, 256));
  EXPECT_EQ(truncate(temporary.c_str(), off_t{200} << 20), 0);
  return temporary;
}

// Opens the FIFO's other end if the start is still waiting on it after a while, so that a
// start that hangs fails the test instead of holding up the whole run.
class Unblocker {
 public:
  explicit Unblocker(std::string path) : path_(std::move(path)), thread_([this] { Watch(); }) {}
  ~Unblocker() { Stop(); }
  // True when the start had to be unblocked.
  bool Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    woken_.notify_all();
    if (thread_.joinable()) thread_.join();
    return unblocked_;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (woken_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) return;
    struct stat status;
    if (stat(path_.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) return;
    unblocked_ = true;
    const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  }
  std::string path_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  bool unblocked_ = false;
  std::thread thread_;
};

class BrokenFont : public FontFile, public ::testing::WithParamInterface<BrokenFontCase> {};

TEST_P(BrokenFont, GameRunsWithSolidSquaresForGlyphs) {
  const BrokenFontCase& c = GetParam();
  std::string path = temporary_ = TempPath(c.name);
  std::remove(path.c_str());
  if (c.bytes != nullptr) WriteBytes(path, c.bytes());
  if (c.make != nullptr) path = c.make(temporary_);
  Unblocker unblocker(path);
  ::testing::internal::CaptureStderr();
  StartWithFont(path);
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(unblocker.Stop()) << "the start waited on " << path;
  EXPECT_EQ(FontTexture, nullptr);
  GfxDrawText(300, 300, 0xFFFF0000, "SCORE");
  // Every glyph square solid red (the next glyph's glow changes only the target's alpha).
  for (uint32_t p : Read(BackBufferSurface, 300, 300, 5 * 16, 16))
    ASSERT_EQ(p & 0xFFFFFF, 0xFF0000u);
  // One line names the file and the fault.
  const std::string opening = "tolvarenk: font " + path + ": " + c.says;
  const std::string ending = "; glyphs are drawn as squares\n";
  int lines = 0;
  for (size_t at = said.find("tolvarenk: font "); at != std::string::npos;
       at = said.find("tolvarenk: font ", at + 1)) {
    ++lines;
    const std::string line = said.substr(at, said.find('\n', at) + 1 - at);
    EXPECT_EQ(line.rfind(opening, 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - std::min(line.size(), ending.size())), ending) << line;
  }
  EXPECT_EQ(lines, 1) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFont,
    ::testing::Values(
        BrokenFontCase{"Missing", nullptr, "missing"}, BrokenFontCase{"Empty", Empty, "empty"},
        BrokenFontCase{"Truncated", Truncated,
                       "truncated (131090 bytes, less than its image needs)"},
        BrokenFontCase{"Garbage", Garbage, "not an uncompressed TGA image"},
        BrokenFontCase{"AbsurdSize", AbsurdSize,
                       "too large an image (65535 x 65535, at most 4096 x 4096)"},
        BrokenFontCase{"ZeroSize", ZeroSize, "an image with no pixels (0 x 256)"},
        BrokenFontCase{"Transparent", Transparent,
                       "transparent in every pixel, so no text would show"},
        BrokenFontCase{"Fifo", nullptr, "not a regular file", Fifo},
        BrokenFontCase{"Folder", nullptr, "not a regular file", Folder},
        BrokenFontCase{"ThroughAFile", nullptr, "cannot be opened (Not a directory)", ThroughAFile},
        BrokenFontCase{"HugeFile", nullptr, "too large (209715200 bytes, at most ", HugeFile}),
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

}  // namespace tolv
