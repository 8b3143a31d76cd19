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

struct PageRun {
  PageOptions options;
  ScriptFile replay;  // no events without ?replay
  ScriptPlayer player;
  SessionState session;
  InputState input;
  HistoryStrip history;
  bool started;
  bool ended;
  int32_t framesRun;
  double drawingMs;  // page time spent drawing, all frames together
};

PageRun page;
char traceLine[kTraceLineCapacity];
char summaryLine[kSummarySize];

void Fail(const char* text) {
  PageShowFailure(text);
}

void WriteToConsole(const char* text, void*) {
  std::fputs(text, stdout);
}

// The player's clicks, keys and wheel do not count while a replay still has events to
// play; Escape still ends the page.
void DropPlayersInput() {
  page.input.clickButtons = 0;
  page.input.wheelDelta = 0;
  page.input.lastKey = 0;
}

// At full speed each frame waits for its picture to be finished, so the time counted is
// the drawn frame's whole cost and the page never runs ahead of the rasterizer. Reading a
// pixel back is what waits: a browser's glFinish returns before the drawing is done.
void Draw() {
  const double start = emscripten_get_now();
  DrawFrame(&page.session, &page.history);
  if (page.options.maxSpeed) {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  page.drawingMs += emscripten_get_now() - start;
}

void End() {
  page.ended = true;
  InputDestroy(&page.input);  // the page's loop stops after this frame
  FormatSummary(page.framesRun, page.session, summaryLine, sizeof summaryLine);
  PageShowSummary(summaryLine);
}

// One frame as the runner plays it: the script's events for it, Escape ending the session
// before it runs, then the simulation and the drawing. False once the session has ended.
bool RunOneFrame() {
  if (page.ended) return false;
  if (ScriptEventsLeft(page.player) > 0) {
    DropPlayersInput();
    FeedScriptFrame(&page.player, page.framesRun, &page.input);
  }
  if (page.input.quit) {
    End();
    return false;
  }
  SimulateFrame(&page.session, &page.input);
  Draw();
  ++page.framesRun;
  if (page.framesRun >= page.options.run.frames) {
    End();
    return false;
  }
  return true;
}

void Frame() {
  const bool first = page.framesRun == 0;
  if (!page.options.maxSpeed) {
    RunOneFrame();
  } else {
    const double start = emscripten_get_now();
    while (RunOneFrame() && emscripten_get_now() - start < kMaxSpeedSliceMs) {
    }
  }
  if (first && page.framesRun > 0) PageMarkFirstFrame();
}

void Start(int32_t seed) {
  if (!PlatformOpenWindow(DefaultWindowDef()) || !PlatformStartDrawing()) {
    Fail(PlatformFailure());
    return;
  }
  page.player = ScriptPlayer{&page.replay.script, 0};
  StartSession(&page.session, &page.input, VesselSlots(), seed);
  StartHistory(&page.history);
  PlatformShowWindow();
  page.started = true;
  char status[64];
  std::snprintf(status, sizeof status, "seed %d", seed);
  PageShowStatus(status);
  if (page.options.run.frames == 0) {
    End();
    return;
  }
  PlatformRunFrames(&page.input, Frame);
}

void StartWithReplay() {
  char error[512];
  const PageOptions& options = page.options;
  if (!ParseScriptText(options.replay, &page.replay, error, sizeof error)) {
    Fail(error);
    return;
  }
  // The clock's seed stands in only for a script that names none.
  const Script& script = page.replay.script;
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
                  page.options.replay, size, kMaxScriptBytes);
    Fail(error);
    return;
  }
  page.replay.text = std::make_unique<char[]>(size + 1);
  std::memcpy(page.replay.text.get(), data, size);
  page.replay.size = size;
  StartWithReplay();
}

void ReplayMissing(unsigned, void*, int status, const char* statusText) {
  char error[512];
  std::snprintf(error, sizeof error, "cannot read script %s: %d %s", page.options.replay, status,
                statusText != nullptr ? statusText : "");
  Fail(error);
}

}  // namespace

// The hooks behind window.tolvarenk.frame(), .trace(), .summary() and .drawingMs().
extern "C" {

EMSCRIPTEN_KEEPALIVE int TolvFramesRun() {
  return page.framesRun;
}

EMSCRIPTEN_KEEPALIVE double TolvDrawingMs() {
  return page.drawingMs;
}

// The runner's --trace line of the last frame run, without its line end; "" before one.
EMSCRIPTEN_KEEPALIVE const char* TolvTraceLine() {
  traceLine[0] = '\0';
  if (page.framesRun == 0) return traceLine;
  FILE* memory = fmemopen(traceLine, sizeof traceLine, "w");
  if (memory == nullptr) return traceLine;
  char block[kTraceMinBuffer];
  TraceWriter writer;
  BeginTrace(&writer, memory, block, sizeof block);
  TraceFrame(&writer, &page.session, page.framesRun - 1);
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
  if (!page.started) return "";
  FormatSummary(page.framesRun, page.session, summaryLine, sizeof summaryLine);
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
  if (!ParsePageQuery(query, clockSeed, &page.options, error, sizeof error)) {
    Fail(error);
    return 0;
  }
  SetDebugSink(page.options.log ? WriteToConsole : DiscardDebugText, nullptr);
  StartUpVesselSlots();
  if (page.options.replay[0] == '\0') {
    Start(page.options.run.seed);
  } else {
    emscripten_async_wget2_data(page.options.replay, "GET", "", nullptr, 1, ReplayArrived,
                                ReplayMissing, nullptr);
  }
  return 0;
}
