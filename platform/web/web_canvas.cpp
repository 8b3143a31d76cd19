/*
 * Asks the browser for the canvas's laid-out size and hands failure text to the page's script.
 */
#include "platform/web/web_canvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

namespace tolv {

void CanvasCssSize(int32_t* width, int32_t* height) {
  double cssWidth = 0;
  double cssHeight = 0;
  // The size arrives as doubles; the casts below drop the fraction, so 640.75 becomes 640.
  emscripten_get_element_css_size(kCanvasSelector, &cssWidth, &cssHeight);
  *width = static_cast<int32_t>(cssWidth);
  *height = static_cast<int32_t>(cssHeight);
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
