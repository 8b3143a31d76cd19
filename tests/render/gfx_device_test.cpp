#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "render/gfx.h"

namespace {

// A window without OpenGL stands for a machine that cannot give the game a context.
TEST(GfxDevice, StartFailureSaysWhatFailedAndShutdownIsSafe) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  SDL_Window* window = SDL_CreateWindow("no gl", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  EXPECT_FALSE(GfxInit(window));
  EXPECT_NE(std::string(GfxFailure()).find("OpenGL"), std::string::npos) << GfxFailure();
  GfxShutdown();
  GfxShutdown();
  EXPECT_EQ(BackBufferSurface, nullptr);
  EXPECT_EQ(FontTexture, nullptr);
  EXPECT_EQ(BannerFont, nullptr);
  EXPECT_FALSE(GfxInit(nullptr));
  EXPECT_STRNE(GfxFailure(), "");
  GfxShutdown();
  SDL_DestroyWindow(window);
}

}  // namespace
