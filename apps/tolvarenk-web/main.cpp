// tolvarenk in a browser page: the game's session, world and drawing on a WebGL 2 canvas,
// one frame every 16 ms of page time, with the page's parameters in place of the runner's
// command line and hooks for tests and tools on window.tolvarenk (see index.html).

#include <GLES3/gl3.h>
#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "apps/tolvarenk-web/page.h"
#include "apps/tolvarenk-web/page_options.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "session/frame.h"
#include "session/script_file.h"
#include "session/script_player.h"
#include "session/start_up.h"
#include "session/summary.h"
#include "session/trace.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

// At ?speed=max, frames run back to back for this long before the page gets to repaint.
constexpr double kMaxSpeedSliceMs = 30.0;
constexpr size_t kTraceLineCapacity = size_t{1} << 20;

struct Session {
  PageOptions options;
  ScriptFile replay;  // no events without ?replay
  ScriptPlayer player;
  ShellState shell;
  InputState input;
  HistoryStrip history;
  bool started;
  bool ended;
  int32_t framesRun;
  double drawingMs;  // page time spent drawing, all frames together
};

Session session;
char traceLine[kTraceLineCapacity];
char summaryLine[kSummarySize];

void Fail(const char* text) {
  PageShowFailure(text);
}

void WriteToConsole(const char* text, void*) {
  std::fputs(text, stdout);
}

// The player's clicks, keys and wheel do not count while a replay still has events to
// play; Escape still ends the session.
void DropPlayersInput() {
  session.input.clickButtons = 0;
  session.input.wheelDelta = 0;
  session.input.lastKey = 0;
}

// At full speed each frame waits for its picture to be finished, so the time counted is
// the drawn frame's whole cost and the page never runs ahead of the rasterizer. Reading a
// pixel back is what waits: a browser's glFinish returns before the drawing is done.
void Draw() {
  const double start = emscripten_get_now();
  DrawFrame(&session.shell, &session.history);
  if (session.options.maxSpeed) {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  session.drawingMs += emscripten_get_now() - start;
}

void End() {
  session.ended = true;
  InputDestroy(&session.input);  // the page's loop stops after this frame
  FormatSummary(session.framesRun, session.shell, summaryLine, sizeof summaryLine);
  PageShowSummary(summaryLine);
}

// One frame as the runner plays it: the script's events for it, Escape ending the session
// before it runs, then the simulation and the drawing. False once the session has ended.
bool RunOneFrame() {
  if (session.ended) return false;
  if (ScriptEventsLeft(session.player) > 0) {
    DropPlayersInput();
    FeedScriptFrame(&session.player, session.framesRun, &session.input);
  }
  if (session.input.quit) {
    End();
    return false;
  }
  SimulateFrame(&session.shell, &session.input);
  Draw();
  ++session.framesRun;
  if (session.framesRun >= session.options.run.frames) {
    End();
    return false;
  }
  return true;
}

void Frame() {
  const bool first = session.framesRun == 0;
  if (!session.options.maxSpeed) {
    RunOneFrame();
  } else {
    const double start = emscripten_get_now();
    while (RunOneFrame() && emscripten_get_now() - start < kMaxSpeedSliceMs) {
    }
  }
  if (first && session.framesRun > 0) PageMarkFirstFrame();
}

void Start(int32_t seed) {
  if (!PlatformOpenWindow(DefaultWindowDef()) || !PlatformStartDrawing()) {
    Fail(PlatformFailure());
    return;
  }
  session.player = ScriptPlayer{&session.replay.script, 0};
  StartShell(&session.shell, &session.input, VesselSlots(), seed);
  StartHistory(&session.history);
  PlatformShowWindow();
  session.started = true;
  char status[64];
  std::snprintf(status, sizeof status, "seed %d", seed);
  PageShowStatus(status);
  if (session.options.run.frames == 0) {
    End();
    return;
  }
  PlatformRunFrames(&session.input, Frame);
}

void StartWithReplay() {
  char error[512];
  const PageOptions& options = session.options;
  if (!ParseScriptText(options.replay, &session.replay, error, sizeof error)) {
    Fail(error);
    return;
  }
  // The clock's seed stands in only for a script that names none.
  const Script& script = session.replay.script;
  const bool seedGiven = options.seedGiven || !script.hasSeed;
  int32_t seed = 0;
  if (!ChooseSeed(seedGiven, options.run.seed, script, options.replay, &seed, error,
                  sizeof error)) {
    Fail(error);
    return;
  }
  Start(seed);
}

void ReplayArrived(unsigned, void*, void* data, unsigned size) {
  if (size > kMaxScriptBytes) {
    char error[512];
    std::snprintf(error, sizeof error, "%s: script too large (%u bytes, at most %zu)",
                  session.options.replay, size, kMaxScriptBytes);
    Fail(error);
    return;
  }
  session.replay.text = std::make_unique<char[]>(size + 1);
  std::memcpy(session.replay.text.get(), data, size);
  session.replay.size = size;
  StartWithReplay();
}

void ReplayMissing(unsigned, void*, int status, const char* statusText) {
  char error[512];
  std::snprintf(error, sizeof error, "cannot read script %s: %d %s", session.options.replay, status,
                statusText != nullptr ? statusText : "");
  Fail(error);
}

}  // namespace

// The hooks behind window.tolvarenk.frame(), .trace(), .summary() and .drawingMs().
extern "C" {

EMSCRIPTEN_KEEPALIVE int TolvFramesRun() {
  return session.framesRun;
}

EMSCRIPTEN_KEEPALIVE double TolvDrawingMs() {
  return session.drawingMs;
}

// The runner's --trace line of the last frame run, without its line end; "" before one.
EMSCRIPTEN_KEEPALIVE const char* TolvTraceLine() {
  traceLine[0] = '\0';
  if (session.framesRun == 0) return traceLine;
  FILE* memory = fmemopen(traceLine, sizeof traceLine, "w");
  if (memory == nullptr) return traceLine;
  char block[kTraceMinBuffer];
  TraceWriter writer;
  BeginTrace(&writer, memory, block, sizeof block);
  TraceFrame(&writer, &session.shell, session.framesRun - 1);
  const bool written = FlushTrace(&writer) && std::fflush(memory) == 0;
  const long length = std::ftell(memory);
  std::fclose(memory);
  if (!written || length <= 0 || static_cast<size_t>(length) >= sizeof traceLine) {
    traceLine[0] = '\0';
  } else {
    traceLine[length - 1] = '\0';  // the line end
  }
  return traceLine;
}

// The runner's closing line for the frames run so far; "" when nothing could run.
EMSCRIPTEN_KEEPALIVE const char* TolvSummaryLine() {
  if (!session.started) return "";
  FormatSummary(session.framesRun, session.shell, summaryLine, sizeof summaryLine);
  return summaryLine;
}

}  // extern "C"

}  // namespace tolv

using namespace tolv;

int main() {
  char query[1024];
  PageQuery(query, sizeof query);
  char error[512];
  const int32_t clockSeed =
      static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
  if (!ParsePageQuery(query, clockSeed, &session.options, error, sizeof error)) {
    Fail(error);
    return 0;
  }
  SetDebugSink(session.options.log ? WriteToConsole : DiscardDebugText, nullptr);
  StartUpVesselSlots();
  if (session.options.replay[0] == '\0') {
    Start(session.options.run.seed);
  } else {
    emscripten_async_wget2_data(session.options.replay, "GET", "", nullptr, 1, ReplayArrived,
                                ReplayMissing, nullptr);
  }
  return 0;
}
