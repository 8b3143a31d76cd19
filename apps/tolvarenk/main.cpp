// tolvarenk: the windowed game. Opens a 1,024 x 768 window, runs one frame every 16 ms
// until Escape or the window's closing, and draws every live vessel side by side.

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <ctime>

#include "game/vessel.h"
#include "render/gfx.h"
#include "render/draw_frame.h"
#include "shape/debug_log.h"
#include "session/frame.h"
#include "apps/tolvarenk/frame_clock.h"
#include "apps/tolvarenk/window_events.h"
#include "session/vessel_slots.h"

namespace {

ShellState shell;
InputState input;
HistoryStrip history;

void WriteSizeLines() {
  const int vesselBytes = static_cast<int>(sizeof(Vessel));
  const int grainBytes = static_cast<int>(sizeof(Grain));
  const int cellBytes = static_cast<int>(sizeof(int16_t));
  const int rockBytes = static_cast<int>(sizeof(Rock));
  const int wireBytes = static_cast<int>(sizeof(Wire));
  DebugPrint("vessel size : %d(%fKbytes)\n", vesselBytes, vesselBytes / 1024.0);
  DebugPrint("spuVessel size : %d(%fKbytes)\n", vesselBytes, vesselBytes / 1024.0);
  DebugPrint("grain size : %d * %d = %d\n", grainBytes, 1, grainBytes);
  DebugPrint("graintable size : %d * %d = %d\n", cellBytes, kGrainCells, cellBytes * kGrainCells);
  DebugPrint("rock size : %d * %d = %d\n", rockBytes, kMaxRocks, rockBytes * kMaxRocks);
  DebugPrint("wire size : %d * %d = %d\n", wireBytes, 8, wireBytes * 8);
}

// A start-up failure is told, on standard error and in a message box where one can be
// shown, instead of ending silently.
int Fail(const char* what, const char* detail) {
  char text[1024];
  std::snprintf(text, sizeof text, "%s: %s", what, detail);
  std::fprintf(stderr, "tolvarenk: %s\n", text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tolvarenk", text, nullptr);
  return 1;
}

SDL_Window* OpenWindow() {
  GfxRequestContextAttributes();
  return SDL_CreateWindow(
      "tolvarenk", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kBackBufferWidth,
      kBackBufferHeight,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
}

void DrainEvents(SDL_Window* window) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    ApplyCapture(TranslateWindowEvent(event, width, height, &input));
  }
}

void RunFrame() {
  SimulateFrame(&shell, &input);
  DrawFrame(&shell, &history);
}

void RunLoop(SDL_Window* window) {
  uint32_t nextFrameTime = 0;
  do {
    DrainEvents(window);
    uint32_t now = SDL_GetTicks();
    if (!FrameIsDue(now, nextFrameTime)) {
      SDL_Delay(1);
    } else {
      nextFrameTime = now + kFramePeriodMs;
      RunFrame();
    }
  } while (!input.quit);
}

int Play() {
  const int32_t seed = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start the video system", SDL_GetError());
  SDL_Window* window = OpenWindow();
  if (window == nullptr) {
    int code = Fail("cannot open the window", SDL_GetError());
    SDL_Quit();
    return code;
  }
  if (!GfxInit(window)) {
    int code = Fail("cannot start the graphics", GfxFailure());
    GfxShutdown();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
  }
  StartShell(&shell, &input, VesselSlots(), seed);
  SDL_ShowWindow(window);
  StartHistory(&history);
  RunLoop(window);
  GfxShutdown();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main() {
  ConstructVesselSlots();
  WriteSizeLines();
  int code = Play();
  DestroyVesselSlots();
  return code;
}
