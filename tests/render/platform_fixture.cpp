/*
 * Opens the platform's window, starts drawing unless the test defers it, and takes both down in
 * reverse order.
 */
#include "tests/render/platform_fixture.h"

#include <cstdlib>

#include "platform/platform.h"

namespace tolv {

void PlatformFixture::SetUp() {
  // Must be set before the window opens, since SDL chooses its video driver on initializing video.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  PlatformWindowDef def = DefaultWindowDef();
  ASSERT_TRUE(PlatformOpenWindow(def)) << PlatformFailure();
  if (!deferStart_) StartDevice();
}

void PlatformFixture::StartDevice() {
  ASSERT_TRUE(PlatformStartDrawing()) << PlatformFailure();
  GfxSetRenderTarget(BackBufferSurface);
  GfxClear(0xFF000000);
}

void PlatformFixture::TearDown() {
  PlatformStopDrawing();
  // Clears what a test may have set, so the next starts from the defaults.
  PlatformUseFontTexturePath(nullptr);
  PlatformUseFaceLookup(nullptr);
  PlatformCloseWindow();
}

}  // namespace tolv
