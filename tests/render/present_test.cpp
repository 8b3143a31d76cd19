#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gfx.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

namespace {

// Drawn straight into the window or into our own back buffer and copied.
class Present : public GfxFixture, public ::testing::WithParamInterface<GfxBackBufferPlace> {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    placeBefore_ = GfxCurrentBackBufferPlace();
    GfxPlaceBackBuffer(GetParam());
  }
  void TearDown() override {
    GfxPlaceBackBuffer(placeBefore_);
    GfxFixture::TearDown();
  }
  GfxBackBufferPlace placeBefore_ = GfxBackBufferPlace::WindowWhenItFits;
};

// A window of the picture's own size shows the back buffer unscaled: every pixel as it
// is, top row on top, no blur from one pixel to the next.
TEST_P(Present, AWindowOfThePicturesSizeShowsEveryPixelAsItIs) {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  ASSERT_EQ(width, kBackBufferWidth);
  ASSERT_EQ(height, kBackBufferHeight);
  GfxSetRenderTarget(BackBufferSurface);
  GfxClear(0xFF000000);
  // Single pixels and one-pixel stripes of sharp contrast, where any filtering would show.
  for (int32_t i = 0; i < 200; ++i) {
    const uint32_t colour = 0xFF000000u | (i * 0x010305u * 7u);
    GfxDrawQuad(i * 5, i % 7, i * 5 + 1, i % 7 + 1, colour, nullptr, 1, 1);
    GfxDrawQuad(3 + i * 5, 700 + i % 3, 4 + i * 5, 760, 0xFFFFFFFF, nullptr, 1, 1);
  }
  std::vector<uint32_t> picture = Read(BackBufferSurface, 0, 0, width, height);
  GfxEndFrame();
  std::vector<uint32_t> shown(picture.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_FRONT);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, shown.data());
  glReadBuffer(GL_BACK);
  int32_t differing = 0;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)  // the window's row 0 is its bottom
      differing += (shown[(height - 1 - y) * width + x] | 0xFF000000u) != picture[y * width + x];
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, Present,
    ::testing::Values(GfxBackBufferPlace::WindowWhenItFits, GfxBackBufferPlace::OwnTarget),
    [](const auto& info) {
      return std::string(info.param == GfxBackBufferPlace::OwnTarget ? "OwnTarget" : "Window");
    });

}  // namespace

}  // namespace tolv
