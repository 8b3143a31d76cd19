// tolvarenk in a browser page: the game's session, world and drawing on a WebGL 2 canvas,
// one frame every 16 ms of page time, with the page's parameters in place of the runner's
// command line and hooks for tests and tools on window.tolvarenk (see index.html).

#include <GLES3/gl3.h>
#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include "apps/tolvarenk-web/page.h"
#include "apps/tolvarenk-web/page_options.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "session/kept_session.h"
#include "session/script_file.h"
#include "session/start_up.h"
#include "session/summary.h"
#include "session/trace.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

constexpr char kProgram[] = "tolvarenk-web";

// At ?speed=max, frames run back to back for this long before the page gets to repaint.
constexpr double kMaxSpeedSliceMs = 30.0;
constexpr size_t kTraceLineCapacity = size_t{1} << 20;

struct PageRun {
  PageOptions options;
  ScriptFile replay;  // no events without ?replay
  KeptSession kept;
  HistoryStrip history;
  bool started;
  bool ended;         // the summary has been shown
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

// At full speed each frame waits for its picture to be finished, so the time counted is
// the drawn frame's whole cost and the page never runs ahead of the rasterizer. Reading a
// pixel back is what waits: a browser's glFinish returns before the drawing is done.
void Draw() {
  const double start = emscripten_get_now();
  DrawFrame(&page.kept.state, &page.history);
  if (page.options.maxSpeed) {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  page.drawingMs += emscripten_get_now() - start;
}

void End() {
  page.ended = true;
  InputDestroy(&page.kept.input);  // the page's loop stops after this frame
  FormatSummary(page.kept.framesRun, page.kept.state, summaryLine, sizeof summaryLine);
  PageShowSummary(summaryLine);
}

// One frame through the session's step, then its picture; the session ends at an Escape
// or after ?frames. False once it has ended.
bool RunOneFrame() {
  if (page.ended) return false;
  if (!StepSession(&page.kept)) {
    End();
    return false;
  }
  Draw();
  if (page.kept.framesRun >= page.options.run.frames) {
    End();
    return false;
  }
  return true;
}

void Frame() {
  const bool first = page.kept.framesRun == 0;
  if (!page.options.maxSpeed) {
    RunOneFrame();
  } else {
    const double start = emscripten_get_now();
    while (RunOneFrame() && emscripten_get_now() - start < kMaxSpeedSliceMs) {
    }
  }
  if (first && page.kept.framesRun > 0) PageMarkFirstFrame();
}

void Start(int32_t seed) {
  if (!PlatformOpenWindow(DefaultWindowDef()) || !PlatformStartDrawing()) {
    Fail(PlatformFailure());
    return;
  }
  PrepareKeptSession(&page.kept, kProgram, seed, &page.replay.script);
  StartKeptSession(&page.kept, VesselSlots());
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
  PlatformRunFrames(&page.kept.input, Frame);
}

void StartWithReplay() {
  char error[512];
  const PageOptions& options = page.options;
  if (!ParseScriptText(options.replay, &page.replay, error, sizeof error)) {
    Fail(error);
    return;
  }
  // Without ?seed the run's seed is the clock's, which stands in only for a script that
  // names none.
  const std::optional<int32_t> given =
      options.seedGiven ? std::optional<int32_t>(options.run.seed) : std::nullopt;
  int32_t seed = 0;
  if (!ChooseSeed(given, page.replay.script, options.replay, options.run.seed, &seed, error,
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
  return page.kept.framesRun;
}

EMSCRIPTEN_KEEPALIVE double TolvDrawingMs() {
  return page.drawingMs;
}

// The runner's --trace line of the last frame run, without its line end; "" before one.
EMSCRIPTEN_KEEPALIVE const char* TolvTraceLine() {
  traceLine[0] = '\0';
  if (page.kept.framesRun == 0) return traceLine;
  FILE* memory = fmemopen(traceLine, sizeof traceLine, "w");
  if (memory == nullptr) return traceLine;
  char block[kTraceMinBuffer];
  TraceWriter writer;
  BeginTrace(&writer, memory, block, sizeof block);
  TraceFrame(&writer, &page.kept.state, page.kept.framesRun - 1);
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
  FormatSummary(page.kept.framesRun, page.kept.state, summaryLine, sizeof summaryLine);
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
