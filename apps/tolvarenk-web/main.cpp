// tolvarenk in a browser page: the game's session, world and drawing shown in a canvas,
// one frame every 16 ms of page time, with the page's parameters in place of the runner's
// command line and hooks for tests and tools on window.tolvarenk (see index.html). Every
// session is recorded in the page's memory and offered as a download and a link after
// Escape, at a game over and when the player asks; a link's recording replays as a script
// beside the page does, with the replay viewer.

#include <emscripten.h>
#include <unistd.h>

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
#include "session/maker.h"
#include "session/replay_viewer.h"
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

// A link names its recording so in messages.
constexpr char kLinkName[] = "link";

struct PageRun {
  PageOptions options;
  ScriptFile replay;       // no events without ?replay or a link
  const char* replayName;  // ?replay's file, or the link
  KeptSession kept;
  ReplayViewer viewer;
  HistoryStrip history;
  int32_t seed;      // the session's, as it started
  bool opened;       // the canvas shows pictures
  bool started;
  bool ended;        // the summary or the parting has been shown
  bool replaying;    // as the page was last told
  bool overOffered;  // this game over's recording has been offered
  double drawingMs;  // page time spent drawing, all frames together
};

PageRun page;
char traceLine[kTraceLineCapacity];
char summaryLine[kSummarySize];
// The session's recording, a file of the page's own memory file system written as every
// recording is, and read back whole when it is offered.
constexpr char kRecordingPath[] = "/tolvarenk.script";
FILE* recordingFile;
char recordingText[kMaxScriptBytes + 1];

void Fail(const char* text) {
  PageShowFailure(text);
}

void WriteToConsole(const char* text, void*) {
  std::fputs(text, stdout);
}

// The picture is in the canvas when the frame's drawing returns (the canvas is kept in
// memory, with nothing left to wait for), so the time counted is the drawn frame's whole
// cost.
void Draw() {
  const double start = emscripten_get_now();
  DrawFrame(&page.kept.state, &page.history, &page.viewer.shown);
  page.drawingMs += emscripten_get_now() - start;
}

// The recording as it stands (every call writes whole lines straight to the file), read
// into recordingText; its length, no longer than a script may be.
size_t ReadBackRecording() {
  if (recordingFile == nullptr) return 0;
  const ssize_t read = pread(fileno(recordingFile), recordingText, kMaxScriptBytes, 0);
  const size_t size = read > 0 ? static_cast<size_t>(read) : 0;
  recordingText[size] = '\0';
  return size;
}

void OfferRecording() {
  const size_t size = ReadBackRecording();
  if (size == 0) return;
  char name[64];
  std::snprintf(name, sizeof name, "tolvarenk-%d.script", page.kept.seed);
  PageOfferRecording(recordingText, size, name);
}

// A recording that stops being kept is told once; the game plays on without it.
void TellRecordingLoss() {
  char text[512];
  if (TakeRecordingLoss(&page.kept, text, sizeof text)) PageShowStatus(text);
}

// What ends a session on the page.
enum class EndedBy { Escape, Frames, PlayAgain };

// The end in the player's words: what ended it, the score, the vessels and the time played.
void DescribeEnd(EndedBy by, char* text, size_t textSize) {
  const SessionState& state = page.kept.state;
  const int32_t seconds = static_cast<int32_t>(int64_t{page.kept.framesRun} * 16 / 1000);
  const char* why = by == EndedBy::Escape   ? "You ended the game with Escape"
                    : by == EndedBy::Frames ? "The game stopped at the frame the address asked for"
                                            : "You started another game";
  std::snprintf(text, textSize, "%s: score %d, %d vessel%s, %d:%02d played%s.", why,
                state.scoreSum, state.vesselCount, state.vesselCount == 1 ? "" : "s",
                seconds / 60, seconds % 60,
                state.gameOverLatch ? ", after a game over" : "");
}

void End(EndedBy by) {
  page.ended = true;
  InputDestroy(&page.kept.input);  // the page's loop stops after this frame
  FinishViewing(&page.viewer, &page.kept);
  FormatSummary(page.kept.framesRun, page.kept.state, summaryLine, sizeof summaryLine);
  FinishRecording(&page.kept, summaryLine);
  char words[256];
  DescribeEnd(by, words, sizeof words);
  PageShowSummary(summaryLine, words);
  OfferRecording();
}

// A replay that parts from its recording stops the page there, with the one line.
void Part() {
  page.ended = true;
  InputDestroy(&page.kept.input);
  char text[512];
  DescribeParting(page.kept, page.replayName, text, sizeof text);
  Fail(text);
}

// The viewer's keys are shown while a replay plays; each game over offers what it played.
void FollowTheSession() {
  if (page.viewer.shown.watching != page.replaying) {
    page.replaying = page.viewer.shown.watching;
    PageShowReplaying(page.replaying);
  }
  const bool over = page.kept.state.gameOverLatch;
  if (over != page.overOffered) {
    char words[256] = "";
    if (over) {
      std::snprintf(words, sizeof words,
                    "Game over: a target reached a piece, and the score stops at %d. Right click "
                    "vessels away down to one, then once more, to start again.",
                    page.kept.state.scoreSum);
    }
    PageShowGameOver(words);
  }
  if (over && !page.overOffered) OfferRecording();
  page.overOffered = over;
}

// One paced frame through the replay viewer's steps, then its picture; the session ends at
// an Escape or after ?frames. False once it has ended.
bool RunOneFrame() {
  if (page.ended) return false;
  const bool goesOn = RunPacedFrame(&page.viewer, &page.kept, page.options.run.frames);
  TellRecordingLoss();
  if (page.kept.parted) {
    Part();
    return false;
  }
  if (!goesOn) {
    End(EndedBy::Escape);
    return false;
  }
  Draw();
  FollowTheSession();
  if (page.kept.framesRun >= page.options.run.frames) {
    End(EndedBy::Frames);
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

// The canvas, once: every session of the page is shown in it.
bool OpenPage() {
  if (page.opened) return true;
  if (!PlatformOpenWindow(DefaultWindowDef()) || !PlatformStartDrawing()) {
    Fail(PlatformFailure());
    return false;
  }
  PlatformShowWindow();
  page.opened = true;
  return true;
}

// A session from seed (the replay's events, if any, fed into it again), recorded afresh
// over the page's memory file: the last session's recording was offered at its end.
void Start(int32_t seed) {
  if (!OpenPage()) return;
  PrepareKeptSession(&page.kept, kProgram, seed, &page.replay.script);
  page.kept.checking = !page.options.ignoreChecks;
  if (recordingFile != nullptr) std::fclose(recordingFile);
  recordingFile = std::fopen(kRecordingPath, "w+");  // read back for the offers
  if (recordingFile == nullptr || !KeepRecording(&page.kept, recordingFile, kRecordingPath)) {
    Fail("cannot keep the session's recording in memory");
    return;
  }
  StartKeptSession(&page.kept, VesselSlots());
  StartViewer(&page.viewer, &page.kept);
  StartHistory(&page.history);
  page.seed = seed;
  page.started = true;
  page.ended = false;
  page.overOffered = false;
  char status[64];
  std::snprintf(status, sizeof status, "seed %d", seed);
  PageShowStart(status);
  if (page.options.run.frames == 0) {
    End(EndedBy::Frames);
    return;
  }
  PlatformRunFrames(&page.kept.input, Frame);
}

// The replay's text is in page.replay: parsed, its frames accepted (or their checks
// ignored), its seed settled, then played.
void StartWithReplay() {
  char error[512];
  const PageOptions& options = page.options;
  if (!ParseScriptText(page.replayName, &page.replay, error, sizeof error)) {
    Fail(error);
    return;
  }
  if (!options.ignoreChecks &&
      !AcceptReplayFrames(page.replay.script, page.replayName, kProgram, error, sizeof error)) {
    Fail(error);
    return;
  }
  // Without ?seed the run's seed is the clock's, which stands in only for a script that
  // names none.
  const std::optional<int32_t> given =
      options.seedGiven ? std::optional<int32_t>(options.run.seed) : std::nullopt;
  int32_t seed = 0;
  if (!ChooseSeed(given, page.replay.script, page.replayName, options.run.seed, &seed, error,
                  sizeof error)) {
    Fail(error);
    return;
  }
  Start(seed);
}

// size bytes from the network or the link, if a script may be that long.
bool TakeReplayText(size_t size) {
  if (size > kMaxScriptBytes) {
    char error[512];
    std::snprintf(error, sizeof error, "%s: script too large (%zu bytes, at most %zu)",
                  page.replayName, size, kMaxScriptBytes);
    Fail(error);
    return false;
  }
  page.replay.text = std::make_unique<char[]>(size + 1);
  page.replay.size = size;
  return true;
}

void ReplayArrived(unsigned, void*, void* data, unsigned size) {
  if (!TakeReplayText(size)) return;
  std::memcpy(page.replay.text.get(), data, size);
  StartWithReplay();
}

void StartWithLink() {
  if (!TakeReplayText(PageLinkSize())) return;
  PageLinkText(page.replay.text.get(), page.replay.size + 1);
  StartWithReplay();
}

void ReplayMissing(unsigned, void*, int status, const char* statusText) {
  char error[512];
  std::snprintf(error, sizeof error, "cannot read script %s: %d %s", page.options.replay, status,
                statusText != nullptr ? statusText : "");
  Fail(error);
}

}  // namespace

// The hooks behind window.tolvarenk.frame(), .trace(), .summary(), .drawingMs(),
// .recording(), .keep() and .playAgain().
extern "C" {

// The session's recording as it stands.
EMSCRIPTEN_KEEPALIVE const char* TolvRecording() {
  ReadBackRecording();
  return recordingText;
}

// Another game, without reloading: the game so far ends as at an Escape (and is offered),
// then a session starts as the page's first did, through the same session step: a replay
// (?replay or a link) from its start with its seed, a live game from ?seed, else from a new
// seed, never the last one.
EMSCRIPTEN_KEEPALIVE void TolvPlayAgain() {
  if (!page.started) return;  // nothing has played, or the page failed before it could
  if (!page.ended) End(EndedBy::PlayAgain);
  // The slots as a program's start leaves them: what the last game left in them (the rocks'
  // pools, the other slots' copies) is part of the state a recording checks.
  DestroyVesselSlots();
  ConstructVesselSlots();
  const bool sameSeed = page.options.seedGiven || page.replayName != nullptr;
  const int32_t offset = 1 + static_cast<int32_t>(emscripten_random() * (kScriptMaxSeed - 1));
  Start(sameSeed ? page.seed : (page.seed + offset) & kScriptMaxSeed);
}

// The player asks for the game so far.
EMSCRIPTEN_KEEPALIVE void TolvKeep() {
  if (page.started) OfferRecording();
}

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
  char query[kMaxQueryBytes + 1];
  const size_t queryLength = PageQuery(query, sizeof query);
  char error[512];
  const int32_t clockSeed =
      static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)) & 0x7FFF);
  if (!ParsePageQuery(query, queryLength, clockSeed, &page.options, error, sizeof error)) {
    Fail(error);
    return 0;
  }
  if (page.options.ignored[0] != '\0')
    std::printf("tolvarenk: not the page's, ignored in the address: %s\n", page.options.ignored);
  SetDebugSink(page.options.log ? WriteToConsole : DiscardDebugText, nullptr);
  StartUpVesselSlots();
  const PageLink link = PageLinkState();
  if (link != PageLink::None && page.options.replay[0] != '\0') {
    Fail("a link and ?replay both name a replay: give one");
  } else if (link == PageLink::Damaged) {
    Fail("link: the recording in this link is damaged");
  } else if (link == PageLink::Text) {
    page.replayName = kLinkName;
    StartWithLink();
  } else if (page.options.replay[0] == '\0') {
    Start(page.options.run.seed);
  } else {
    page.replayName = page.options.replay;
    emscripten_async_wget2_data(page.options.replay, "GET", "", nullptr, 1, ReplayArrived,
                                ReplayMissing, nullptr);
  }
  return 0;
}
