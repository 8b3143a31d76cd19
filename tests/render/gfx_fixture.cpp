#include "tests/render/gfx_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/font_sources.h"
#include "platform/sdl/sdl_window.h"

namespace tolv {

void GfxFixture::SetUp() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_TRUE(PlatformOpenWindow(
      PlatformWindowDef{"tolvarenk", "tolvarenk test", kBackBufferWidth, kBackBufferHeight,
                        false, true}))
      << PlatformFailure();
  window_ = SdlWindow();
  if (!deferStart_) StartDevice();
}

void GfxFixture::StartDevice() {
  ASSERT_TRUE(PlatformStartDrawing()) << PlatformFailure();
  GfxSetRenderTarget(BackBufferSurface);
  GfxClear(0xFF000000);
}

void GfxFixture::TearDown() {
  PlatformStopDrawing();
  PlatformUseFontTexturePath(nullptr);
  PlatformUseFaceLookup(nullptr);
  PlatformCloseWindow();
  // The video system stays up for the next test: shutting it down unloads the GL driver
  // each time, which is slow and hides the driver's own allocations from leak checking.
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
  for (int shift = 0; shift <= 24; shift += 8) {
    double value = Channel(source, shift) * alpha + Channel(destination, shift) * (1.0 - alpha);
    result |= static_cast<uint32_t>(std::lround(value)) << shift;
  }
  return result;
}

::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int32_t tolerance) {
  for (int shift = 0; shift <= 24; shift += 8) {
    if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance) {
      char text[96];
      std::snprintf(text, sizeof text, "0x%08X, expected 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tolv
