#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/gfx.h"

namespace tolv {

// The drawing started in memory, as every program starts it, with the font and banner
// pictures given (none: glyphs drawn as squares, no banner). No display, window or GL.
class GfxFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the drawing; tests that change the pictures call it after doing so.
  virtual void StartDevice();

  // The pixels of a rectangle of a surface, row by row from the top.
  std::vector<uint32_t> Read(const GfxSurface* surface, int32_t x, int32_t y, int32_t width,
                             int32_t height);
  uint32_t Pixel(const GfxSurface* surface, int32_t x, int32_t y);

  // The font the game is built with, where this build made one.
  void UseBuiltFont();

  // Set before SetUp to start the device by hand.
  bool deferStart_ = false;
  const char* fontPath_ = nullptr;    // a TGA file; none: square glyphs
  const char* bannerPath_ = nullptr;  // a TGA file; none: a banner made here
};

// Channel c (0 blue, 8 green, 16 red, 24 alpha) of a colour word.
inline int32_t Channel(uint32_t colour, int shift) {
  return static_cast<int32_t>((colour >> shift) & 0xFF);
}

// dst blended under src with source-alpha / inverse-source-alpha, all four channels.
uint32_t BlendOver(uint32_t destination, uint32_t source);

// Each channel of actual within tolerance of expected.
::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int32_t tolerance = 1);

}  // namespace tolv
