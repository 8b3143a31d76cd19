// Starting the drawing in the browser: the font image and the banner come from the
// pictures compiled in, decoded here because the page has neither SDL_image nor fonts.

#include <cstdlib>

#include "platform/platform.h"
#include "platform/embedded_assets.h"
#include "platform/web/web_canvas.h"
#include "render/gfx.h"
#include "platform/tga_image.h"

namespace tolv {

namespace {

// The decoded picture, or one without pixels when the bytes are no TGA the game reads.
GfxImage Decode(const uint8_t* bytes, size_t size) {
  TgaHeader header;
  if (CheckUncompressedTga(bytes, size, &header) != TgaFault::None)
    return GfxImage{};
  auto* pixels = static_cast<uint32_t*>(std::malloc(size_t{4} * header.width * header.height));
  if (pixels == nullptr || !DecodeTga(bytes, size, header, pixels)) {
    std::free(pixels);
    return GfxImage{};
  }
  return GfxImage{pixels, header.width, header.height, header.width};
}

// The browser shows the canvas once the frame's callback returns: nothing to swap.
void PresentInPage() {}

}  // namespace

bool PlatformStartDrawing() {
  const GfxImage font = Decode(kFontTga, kFontTgaSize);
  const GfxImage banner = Decode(kBannerTga, kBannerTgaSize);
  const GfxDef def{GfxDisplay{CanvasDrawableSize, PresentInPage},
                   font.pixels != nullptr ? &font : nullptr,
                   banner.pixels != nullptr ? &banner : nullptr};
  const bool started = GfxInit(def);
  std::free(const_cast<uint32_t*>(font.pixels));
  std::free(const_cast<uint32_t*>(banner.pixels));
  return started || FailWith("cannot start the graphics", GfxFailure());
}

void PlatformStopDrawing() {
  GfxShutdown();
}

}  // namespace tolv
