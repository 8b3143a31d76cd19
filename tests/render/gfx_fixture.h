#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/font_sources.h"
#include "render/gfx.h"

struct SDL_Window;

namespace tolv {

// A graphics device on SDL's offscreen video driver (no display needed). Fails the test
// when no GL context can be made: a machine without one cannot vouch for the picture.
class GfxFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the device; tests that change the font sources call it after doing so.
  void StartDevice();

  // The pixels of a rectangle of a surface, row by row from the top.
  std::vector<uint32_t> Read(const GfxSurface* surface, int32_t x, int32_t y, int32_t width,
                             int32_t height);
  uint32_t Pixel(const GfxSurface* surface, int32_t x, int32_t y);

  // Set before SetUp to start the device by hand.
  bool deferStart_ = false;
  SDL_Window* window_ = nullptr;
};

// The font the game is built with, where this build made one, for pictures drawn as the
// game draws them; called before the device starts.
inline void UseBuiltFont() {
#ifdef TOLV_BUILT_FONT
  PlatformUseFontTexturePath(TOLV_BUILT_FONT);
#endif
}

// Channel c (0 blue, 8 green, 16 red, 24 alpha) of a colour word.
inline int32_t Channel(uint32_t colour, int shift) {
  return static_cast<int32_t>((colour >> shift) & 0xFF);
}

// dst blended under src with source-alpha / inverse-source-alpha, all four channels.
uint32_t BlendOver(uint32_t destination, uint32_t source);

// Each channel of actual within tolerance of expected.
::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int32_t tolerance = 1);

}  // namespace tolv
