#pragma once

#include "platform/sdl/font_sources.h"
#include "tests/render/gfx_fixture.h"

namespace tolv {

// The drawing started by the desktop backend in a hidden window on SDL's offscreen video
// driver (no display needed), with the font and banner the backend finds.
class PlatformFixture : public GfxFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void StartDevice() override;
};

}  // namespace tolv
