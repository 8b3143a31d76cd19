// tolvarenk-render: plays a run as tolvarenk-sim does and draws it, with no window and no
// display, into a PNG of the last frame and an animated WebP.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "apps/tolvarenk-render/render_options.h"
#include "apps/tolvarenk-render/render_run.h"
#include "render/gfx.h"
#include "session/run_setup.h"

namespace {

constexpr char kProgram[] = "tolvarenk-render";
constexpr int kExitBadInput = 2;
constexpr int kExitFailed = 1;

// The drawing needs a GL context but nothing to show it in: SDL's offscreen driver gives
// one without a display.
SDL_Window* StartOffscreenGraphics() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: cannot start the offscreen video system: %s\n", kProgram,
                 SDL_GetError());
    return nullptr;
  }
  GfxRequestContextAttributes();
  SDL_Window* window = SDL_CreateWindow(kProgram, 0, 0, kBackBufferWidth, kBackBufferHeight,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    std::fprintf(stderr, "%s: cannot make an offscreen GL surface: %s\n", kProgram, SDL_GetError());
  } else if (!GfxInit(window)) {
    std::fprintf(stderr, "%s: cannot start the graphics: %s\n", kProgram, GfxFailure());
    GfxShutdown();
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  if (window == nullptr) SDL_Quit();
  return window;
}

void StopOffscreenGraphics(SDL_Window* window) {
  GfxShutdown();
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace

int main(int argc, char** argv) {
  RenderOptions options;
  char error[512];
  switch (ParseRenderOptions(argc, argv, &options, error, sizeof error)) {
    case OptionsResult::Help:
      std::fputs(kRenderUsage, stdout);
      return 0;
    case OptionsResult::Error:
      std::fprintf(stderr, "%s: %s\n%s", kProgram, error, kRenderUsage);
      return kExitBadInput;
    case OptionsResult::Run:
      break;
  }
  ScriptFile script;
  LogFile log;
  if (!LoadRunScript(kProgram, &options.run, &script, stderr) ||
      !StartDebugLog(kProgram, options.run.logPath, script.identity, &log, stderr)) {
    return kExitBadInput;
  }
  int exitCode = kExitFailed;
  if (SDL_Window* window = StartOffscreenGraphics()) {
    exitCode = RenderRun(options, script.script, stdout, stderr);
    StopOffscreenGraphics(window);
  }
  if (!StopDebugLog(&log, stderr) && exitCode == 0) exitCode = kExitFailed;
  return exitCode;
}
