// The browser's "window": the page's canvas, which shows the pictures.

#include <emscripten/html5.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_present.h"
#include "render/gfx.h"

namespace tolv {

namespace {

char failure[512];

}  // namespace

bool FailWith(const char* what, const char* why) {
  std::snprintf(failure, sizeof failure, "%s: %s", what, why);
  return false;
}

PlatformWindowDef DefaultWindowDef() {
  // A page is as full-screen as its browser window makes it.
  return PlatformWindowDef{"tolvarenk", "tolvarenk", kBackBufferWidth, kBackBufferHeight, false};
}

bool PlatformOpenWindow(const PlatformWindowDef& def) {
  failure[0] = '\0';
  emscripten_set_window_title(def.title);
  const char* why = nullptr;
  if (!StartPresenting(kCanvasSelector, &why)) return FailWith("cannot open the window", why);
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
  StopPresenting();
}

void PlatformQuit() {}

}  // namespace tolv
