// tolvarenk: the windowed game. Opens a 1,024 x 768 window, runs one frame every 16 ms
// until Escape or the window's closing, and draws every live vessel side by side.

#include <cstdint>
#include <cstdio>
#include <ctime>

#include "game/vessel.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "session/frame.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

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
  ConstructVesselSlots();
  WriteSizeLines();
  int code = Play();
  DestroyVesselSlots();
  return code;
}
