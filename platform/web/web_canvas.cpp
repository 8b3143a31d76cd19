#include "platform/web/web_canvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>

namespace tolv {

void CanvasCssSize(int32_t* width, int32_t* height) {
  double cssWidth = 0;
  double cssHeight = 0;
  emscripten_get_element_css_size(kCanvasSelector, &cssWidth, &cssHeight);
  *width = static_cast<int32_t>(cssWidth);
  *height = static_cast<int32_t>(cssHeight);
}

void FitCanvasToPage() {
  double cssWidth = 0;
  double cssHeight = 0;
  emscripten_get_element_css_size(kCanvasSelector, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int wantedWidth = static_cast<int>(std::lround(cssWidth * ratio));
  const int wantedHeight = static_cast<int>(std::lround(cssHeight * ratio));
  int width = 0;
  int height = 0;
  emscripten_get_canvas_element_size(kCanvasSelector, &width, &height);
  if (wantedWidth > 0 && wantedHeight > 0 && (width != wantedWidth || height != wantedHeight))
    emscripten_set_canvas_element_size(kCanvasSelector, wantedWidth, wantedHeight);
}

void CanvasDrawableSize(int32_t* width, int32_t* height) {
  int w = 0;
  int h = 0;
  emscripten_get_canvas_element_size(kCanvasSelector, &w, &h);
  *width = w;
  *height = h;
}

EM_JS(void, ShowFailureText, (const char* text), {
  const message = UTF8ToString(text);
  if (window.tolvarenkPage)
    window.tolvarenkPage.fail(message);
  else
    console.error(message);
});

void ShowFailureOnPage(const char* text) {
  ShowFailureText(text);
}

}  // namespace tolv
