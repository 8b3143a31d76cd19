// tolvarenk: the windowed game. Opens a 1,024 x 768 window, runs one frame every 16 ms
// until Escape or the window's closing, and draws every live vessel side by side.

#include <cstdint>
#include <cstdio>
#include <ctime>

#include "platform/platform.h"
#include "render/draw_frame.h"
#include "session/frame.h"
#include "session/start_up.h"
#include "session/vessel_slots.h"

namespace {

ShellState shell;
InputState input;
HistoryStrip history;

// A start-up failure is told, on standard error and in a message box where one can be
// shown, instead of ending silently.
int Fail(const char* text) {
  std::fprintf(stderr, "tolvarenk: %s\n", text);
  PlatformShowFailure("tolvarenk", text);
  return 1;
}

void RunFrame() {
  SimulateFrame(&shell, &input);
  DrawFrame(&shell, &history);
}

int Play() {
  const int32_t seed = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
  if (!PlatformOpenWindow(DefaultWindowDef()) || !PlatformStartDrawing()) {
    int code = Fail(PlatformFailure());
    PlatformStopDrawing();
    PlatformQuit();
    return code;
  }
  StartShell(&shell, &input, VesselSlots(), seed);
  PlatformShowWindow();
  StartHistory(&history);
  PlatformRunFrames(&input, RunFrame);
  PlatformStopDrawing();
  PlatformQuit();
  return 0;
}

}  // namespace

int main() {
  StartUpVesselSlots();
  int code = Play();
  DestroyVesselSlots();
  return code;
}
