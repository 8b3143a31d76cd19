// The browser's "window": the page's canvas with a WebGL 2 context, which is OpenGL ES 3.0.

#include <emscripten/html5.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/web/web_canvas.h"
#include "render/gfx.h"

namespace tolv {

namespace {

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
char failure[512];

}  // namespace

bool FailWith(const char* what, const char* why) {
  std::snprintf(failure, sizeof failure, "%s: %s", what, why);
  return false;
}

PlatformWindowDef DefaultWindowDef() {
  return PlatformWindowDef{"tolvarenk", "tolvarenk", kBackBufferWidth, kBackBufferHeight};
}

bool PlatformOpenWindow(const PlatformWindowDef& def) {
  failure[0] = '\0';
  emscripten_set_window_title(def.title);
  FitCanvasToPage();
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The game draws into its own back buffer and copies it out scaled: the page's drawing
  // buffer needs no alpha, depth or multisampling (a multisampled one refuses the copy).
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.enableExtensionsByDefault = EM_FALSE;
  context = emscripten_webgl_create_context(kCanvasSelector, &attributes);
  if (context <= 0)
    return FailWith("cannot open the window", "the browser gives no WebGL 2 context");
  if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
    return FailWith("cannot open the window", "the WebGL 2 context cannot be made current");
  return true;
}

const char* PlatformFailure() {
  return failure;
}

void PlatformShowFailure(const char* title, const char* text) {
  char line[1024];
  std::snprintf(line, sizeof line, "%s: %s", title, text);
  ShowFailureOnPage(line);
}

// The page's console is no place a player looks: the page shows every failure itself.
bool PlatformShowsStandardError() {
  return false;
}

void PlatformShowWindow() {}

void PlatformCloseWindow() {
  if (context > 0) emscripten_webgl_destroy_context(context);
  context = 0;
}

void PlatformQuit() {}

}  // namespace tolv
