#include "platform/web/web_present.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolv {

namespace {

// The picture in the canvas's byte order (red, green, blue, alpha), kept from start to
// stop: the canvas reads it in place every frame.
std::vector<uint32_t> shown;

// clang-format off
EM_JS(int, StartCanvas, (const char* selector, int width, int height), {
  const canvas = document.querySelector(UTF8ToString(selector));
  if (!canvas) return 0;
  canvas.width = width;
  canvas.height = height;
  // Kept in memory: the page only ever puts whole pictures into it, and a canvas on a
  // software GL would cost several times the drawing to show them.
  const context = canvas.getContext("2d", {alpha: false, willReadFrequently: true});
  if (!context) return 0;
  Module.tolvCanvas = {context: context, image: null};
  return 1;
});

EM_JS(void, ShowInCanvas, (const uint8_t* bytes, int width, int height), {
  const canvas = Module.tolvCanvas;
  // A view of the program's memory, made again only when that memory has grown.
  if (!canvas.image || canvas.image.data.buffer !== HEAPU8.buffer)
    canvas.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4),
                                 width, height);
  canvas.context.putImageData(canvas.image, 0, 0);
});

EM_JS(void, StopCanvas, (), {
  delete Module.tolvCanvas;
});
// clang-format on

void Present(const uint32_t* pixels, int32_t width, int32_t height, void*) {
  if (shown.empty()) return;
  // The words 0xAARRGGBB lie in memory as blue, green, red, alpha: red and blue change
  // places. The screen shows no transparency; a canvas given some would darken its colours.
  const size_t count = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t word = pixels[i];
    shown[i] = 0xFF000000u | (word & 0x0000FF00u) | ((word >> 16) & 0xFFu) | ((word & 0xFFu) << 16);
  }
  ShowInCanvas(reinterpret_cast<const uint8_t*>(shown.data()), width, height);
}

}  // namespace

bool StartPresenting(const char* selector, const char** why) {
  if (StartCanvas(selector, kBackBufferWidth, kBackBufferHeight) == 0) {
    *why =
        "this browser gives the page no 2D canvas to draw in: turn its hardware acceleration "
        "(or canvas) setting back on, or open the page in another browser";
    return false;
  }
  shown.assign(static_cast<size_t>(kBackBufferWidth) * kBackBufferHeight, 0);
  return true;
}

void StopPresenting() {
  if (shown.empty()) return;
  StopCanvas();
  shown = std::vector<uint32_t>();
}

GfxPresenter WebPresenter() {
  return GfxPresenter{Present, nullptr};
}

}  // namespace tolv
