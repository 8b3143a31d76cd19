/*
 * Starts the drawing device with different face lookups and reads the screen back after
 * GfxDrawBanner. A lookup that fails, or names a file that cannot be read, must leave BannerFont
 * null and the screen black; the default one must give faint, centred text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/font_sources.h"
#include "render/gfx.h"
#include "tests/render/platform_fixture.h"

namespace tolv {

namespace {

class Banner : public PlatformFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp so that each test can choose its lookup first and then call
    // StartDevice itself.
    deferStart_ = true;
    PlatformFixture::SetUp();
  }
};

bool NoFace(const char*, char*, size_t) {
  return false;
}

// Reports success with a path that does not exist, so the failure comes later, when the face is
// loaded.
bool UnreadableFace(const char*, char* path, size_t size) {
  std::snprintf(path, size, "%s", "/nonexistent/face.ttf");
  return true;
}

TEST_F(Banner, MissingOrUnreadableFaceLeavesNoBannerAndDrawsNothing) {
  for (FaceLookup lookup : {NoFace, UnreadableFace}) {
    PlatformUseFaceLookup(lookup);
    StartDevice();
    EXPECT_EQ(BannerFont, nullptr);
    GfxDrawBanner(0x3FFFFFFF);
    GfxEndFrame();
    for (uint32_t p : Read(BackBufferSurface, 0, 0, 1024, 768)) ASSERT_EQ(p, 0xFF000000u);
    // Stopped each round so that the next lookup meets a fresh start.
    PlatformStopDrawing();
  }
}

TEST_F(Banner, DefaultFaceDrawsPauseCentredAndFaint) {
  StartDevice();
  ASSERT_NE(BannerFont, nullptr);
  EXPECT_NEAR(BannerFont->texture.image.height, 320, 3);
  GfxDrawBanner(0x3FFFFFFF);
  std::vector<uint32_t> screen = Read(BackBufferSurface, 0, 0, 1024, 768);
  // The bounds start inside out, so the first lit pixel sets all four.
  int left = 1024, right = -1, top = 768, bottom = -1, brightest = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      int red = Channel(screen[y * 1024 + x], 16);
      brightest = std::max(brightest, red);
      if (red == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  // White at alpha 0x3F over black gives a red of about 63.
  EXPECT_NEAR(brightest, 0x3F, 1);
  EXPECT_NEAR((left + right) / 2.0, 512, 8);
  EXPECT_GT(right - left, 400);  // five capitals of a 320-pixel face
  // The letters sit inside the text's line box, which is centred on the middle line.
  int boxTop = (768 - BannerFont->texture.image.height) / 2;
  EXPECT_GE(top, boxTop);
  EXPECT_LE(bottom, boxTop + BannerFont->texture.image.height);
  EXPECT_LT(top, 384);
  EXPECT_GT(bottom, 384);
}

}  // namespace

}  // namespace tolv
