/*
 * Starts the drawing for a test, with a font and banner read from TGA files or a banner made up in
 * memory, and hands back pixels for the test to compare. SetUp picks the banner path and calls
 * StartDevice unless the test has deferred it, so a font path must be set before that point. The
 * test then begins with an opaque black back buffer as the render target. BlendOver and ColourNear
 * work out an expected colour and compare it within a tolerance.
 */
#include "tests/render/gfx_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/tga_image.h"

namespace tolv {

namespace {

// A TGA file's pixels; empty when it cannot be read.
std::vector<uint32_t> ReadTga(const char* path, TgaHeader* header) {
  std::vector<uint32_t> pixels;
  std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) return pixels;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  // The check fills in the header, which gives the size of the pixels, so it has to come before
  // decoding.
  if (CheckUncompressedTga(bytes.data(), bytes.size(), header) != TgaFault::None) return pixels;
  pixels.resize(static_cast<size_t>(header->width) * header->height);
  // A failed decode empties the vector again, since callers tell failure by emptiness alone.
  if (!DecodeTga(bytes.data(), bytes.size(), *header, pixels.data())) pixels.clear();
  return pixels;
}

}  // namespace

void GfxFixture::SetUp() {
#ifdef TOLV_BUILT_BANNER
  bannerPath_ = TOLV_BUILT_BANNER;
#endif
  if (!deferStart_) StartDevice();
}

void GfxFixture::UseBuiltFont() {
#ifdef TOLV_BUILT_FONT
  // This only sets the path, so it has no effect once StartDevice has read the font.
  fontPath_ = TOLV_BUILT_FONT;
#endif
}

void GfxFixture::StartDevice() {
  TgaHeader fontHeader{};
  TgaHeader bannerHeader{};
  std::vector<uint32_t> font = ReadTga(fontPath_, &fontHeader);
  std::vector<uint32_t> banner = ReadTga(bannerPath_, &bannerHeader);
  if (banner.empty()) {
    // A banner of its own where the build made none (a build without the system's faces):
    // a white block with soft edges, the size of the built one.
    constexpr int32_t kWidth = 904;
    constexpr int32_t kHeight = 321;
    bannerHeader.width = kWidth;
    bannerHeader.height = kHeight;
    banner.resize(kWidth * kHeight);
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) {
        const bool inside = x > 20 && x < kWidth - 20 && y > 10 && y < kHeight - 10;
        banner[y * kWidth + x] = (inside ? 0xFFu : 0x40u) << 24 | 0xFFFFFF;
      }
    }
  }
  // Both images point into the local vectors, which therefore have to live until GfxInit returns.
  const GfxImage fontImage{font.data(), fontHeader.width, fontHeader.height, 0};
  const GfxImage bannerImage{banner.data(), bannerHeader.width, bannerHeader.height, 0};
  ASSERT_TRUE(GfxInit(GfxDef{GfxPresenter{nullptr, nullptr}, font.empty() ? nullptr : &fontImage,
                             &bannerImage}))
      << GfxFailure();
  // The clear acts on the current target, so the back buffer is selected first.
  GfxSetRenderTarget(BackBufferSurface);
  GfxClear(0xFF000000);
}

void GfxFixture::TearDown() {
  GfxShutdown();
}

std::vector<uint32_t> GfxFixture::Read(const GfxSurface* surface, int32_t x, int32_t y,
                                       int32_t width, int32_t height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  GfxReadPixels(surface, x, y, width, height, pixels.data());
  return pixels;
}

uint32_t GfxFixture::Pixel(const GfxSurface* surface, int32_t x, int32_t y) {
  return Read(surface, x, y, 1, 1)[0];
}

uint32_t BlendOver(uint32_t destination, uint32_t source) {
  double alpha = Channel(source, 24) / 255.0;
  uint32_t result = 0;
  // Alpha is blended like the colours: 0x80FF0000 over 0xFF000000 gives red 128 and alpha 128 *
  // 128/255 + 127 = 191, so 0xBF800000.
  for (int shift = 0; shift <= 24; shift += 8) {
    double value = Channel(source, shift) * alpha + Channel(destination, shift) * (1.0 - alpha);
    result |= static_cast<uint32_t>(std::lround(value)) << shift;
  }
  return result;
}

::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int32_t tolerance) {
  for (int shift = 0; shift <= 24; shift += 8) {
    // Channel returns signed numbers, so the difference can go below zero before abs.
    if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance) {
      char text[96];
      std::snprintf(text, sizeof text, "0x%08X, expected 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tolv
