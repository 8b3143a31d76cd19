#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/gl_context.h"
#include "render/gfx.h"

namespace tolv {

namespace {

// A window without OpenGL stands for a machine that cannot give the game a context: the
// failure says so, the drawing never starts, and shutting it down anyway is safe.
TEST(GfxDevice, StartFailureSaysWhatFailedAndShutdownIsSafe) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  SDL_Window* window = SDL_CreateWindow("no gl", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  char failure[512] = "";
  EXPECT_EQ(CreateGlContext(window, failure, sizeof failure), nullptr);
  EXPECT_NE(std::string(failure).find("OpenGL"), std::string::npos) << failure;
  GfxShutdown();
  GfxShutdown();
  EXPECT_EQ(BackBufferSurface, nullptr);
  EXPECT_EQ(FontTexture, nullptr);
  EXPECT_EQ(BannerFont, nullptr);
  EXPECT_FALSE(GfxInit(GfxDef{}));  // no display to show pictures in
  EXPECT_STRNE(GfxFailure(), "");
  GfxShutdown();
  SDL_DestroyWindow(window);
}

}  // namespace

}  // namespace tolv
