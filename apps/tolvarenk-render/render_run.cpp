/*
 * Plays a scripted run frame by frame, draws each frame into memory and saves the pictures asked
 * for. RenderRun takes the outputs first, then steps the session, draws, and copies chosen frames
 * to the animation through one shared pixel buffer. The still is read from the screen after the
 * loop, so it shows the last frame drawn. Pictures are finished only if the run was not stopped,
 * did not part from its recording and drew something. Progress and errors go to err, leaving out
 * for the summary line.
 */
#include "apps/tolvarenk-render/render_run.h"

#include <chrono>
#include <memory>

#include "apps/tolvarenk-render/picture_files.h"
#include "render/draw_frame.h"
#include "render/gfx.h"
#include "session/kept_session.h"
#include "session/process_start.h"
#include "session/stop_signals.h"
#include "session/summary.h"
#include "session/vessel_slots.h"

namespace tolv {

namespace {

// These are returned as the program's exit status and agree with main's own 1 for failure and 2
// for bad input.
constexpr int kExitPictureFailed = 1;
constexpr int kExitNothingDrawn = 2;
// One game frame's share of animation time, in milliseconds; taking every second frame shows each
// for 32.
constexpr int32_t kFrameMs = 16;

// A line now and then on how far a long run has come: quiet for the first few seconds.
struct Progress {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start;
  Clock::time_point nextReport;
  bool reported;
};

constexpr std::chrono::seconds kQuietStart{3};
constexpr std::chrono::seconds kReportEvery{1};

void BeginProgress(Progress* progress) {
  progress->start = Progress::Clock::now();
  progress->nextReport = progress->start + kQuietStart;
  progress->reported = false;
}

void ReportProgress(Progress* progress, int32_t framesDone, int32_t frames, FILE* err) {
  const Progress::Clock::time_point now = Progress::Clock::now();
  // Called after every frame, so most calls end here.
  if (now < progress->nextReport) return;
  // Counted from now rather than from the missed time, so one slow frame does not bring a burst of
  // reports.
  progress->nextReport = now + kReportEvery;
  progress->reported = true;
  // The rate is an average over the whole run. The quiet start means seconds is at least 3 here,
  // never zero.
  const double seconds = std::chrono::duration<double>(now - progress->start).count();
  std::fprintf(err, "%s: frame %d of %d, %.0f frames/s\n", kProgram, framesDone, frames,
               framesDone / seconds);
}

// The outputs and buffer of one run. A non-null pngFile is still to be written or closed, and
// animating means the animation still needs finishing or dropping; both are cleared when that work
// is handed over, so nothing is closed twice.
struct Pictures {
  RunFile* png;  // the claimed outputs; nullptr: not asked for
  RunFile* webp;
  FILE* pngFile;  // where the still is written, once the outputs are taken
  WebpAnimation animation;
  bool animating;
  std::unique_ptr<uint32_t[]> pixels;
};

// Rounds to the nearest pixel and never below 1: 1024 at 0.3 is 307.2 and gives 307, while 1024 at
// 0.0001 would round to 0 and gives 1.
int32_t Scaled(int32_t size, float scale) {
  const int32_t scaled = static_cast<int32_t>(static_cast<float>(size) * scale + 0.5f);
  return scaled > 0 ? scaled : 1;
}

// Takes the outputs now, so that a picture that cannot be written is told before a long run
// rather than after it.
bool OpenPictures(const RenderOptions& options, Pictures* pictures, FILE* err) {
  char error[512];
  pictures->pixels = std::make_unique<uint32_t[]>(size_t{kBackBufferWidth} * kBackBufferHeight);
  if (pictures->png != nullptr) {
    pictures->pngFile = TakeRunOutput(pictures->png, error, sizeof error);
    if (pictures->pngFile == nullptr) {
      std::fprintf(err, "%s: %s\n", kProgram, error);
      return false;
    }
  }
  if (pictures->webp != nullptr) {
    FILE* file = TakeRunOutput(pictures->webp, error, sizeof error);
    pictures->animating =
        file != nullptr && BeginWebpAnimation(&pictures->animation, file, options.webpPath,
                                              Scaled(kBackBufferWidth, options.scale),
                                              Scaled(kBackBufferHeight, options.scale),
                                              options.every * kFrameMs, error, sizeof error);
    if (!pictures->animating) {
      std::fprintf(err, "%s: %s\n", kProgram, error);
      return false;
    }
  }
  return true;
}

// Returns the shared buffer, which the next call overwrites, so the pixels must be used before
// then.
const uint32_t* ReadScreen(Pictures* pictures) {
  GfxReadPixels(BackBufferSurface, 0, 0, kBackBufferWidth, kBackBufferHeight,
                pictures->pixels.get());
  return pictures->pixels.get();
}

bool AddFrame(Pictures* pictures, FILE* err) {
  char error[512];
  if (AddWebpFrame(&pictures->animation, ReadScreen(pictures), kBackBufferWidth,
                   kBackBufferHeight, error, sizeof error)) {
    return true;
  }
  std::fprintf(err, "%s: %s\n", kProgram, error);
  return false;
}

// Writes the still of the screen as it stands and the animation, each beside its file, and
// only when both are whole puts them in their places; each failure is told.
bool FinishPictures(Pictures* pictures, const RenderOptions& options, FILE* err) {
  char error[512];
  bool ok = true;
  if (pictures->pngFile != nullptr) {
    FILE* png = pictures->pngFile;
    // Cleared before the call because WritePng closes the file whether it succeeds or fails.
    pictures->pngFile = nullptr;
    ok = WritePng(png, options.pngPath, ReadScreen(pictures), kBackBufferWidth,
                  kBackBufferHeight, error, sizeof error);
  }
  // Skipped when the still has failed; the animation is then left for DropPictures to release.
  if (ok && pictures->animating) {
    pictures->animating = false;
    ok = FinishWebpAnimation(&pictures->animation, error, sizeof error);
  }
  for (RunFile* output : {pictures->png, pictures->webp}) {
    // The && stops at the first failure, so error keeps that failure's message for the line below.
    ok = ok && (output == nullptr || PlaceWholeOutput(output, error, sizeof error));
  }
  if (!ok) std::fprintf(err, "%s: %s\n", kProgram, error);
  return ok;
}

// Closes what is still open; the unfinished files beside the pictures go with the run's
// files.
void DropPictures(Pictures* pictures) {
  if (pictures->pngFile != nullptr) std::fclose(pictures->pngFile);
  pictures->pngFile = nullptr;
  if (pictures->animating) DropWebpAnimation(&pictures->animation);
  pictures->animating = false;
}

}  // namespace

int RenderRun(const RenderOptions& options, const Script& script, const char* scriptName,
              RunFile* png, RunFile* webp, FILE* out, FILE* err) {
  Pictures pictures{};
  pictures.png = png;
  pictures.webp = webp;
  if (!OpenPictures(options, &pictures, err)) {
    // Returns before the vessel slots are constructed, so there are none to destroy here.
    DropPictures(&pictures);
    return kExitPictureFailed;
  }
  ConstructVesselSlots();
  KeptSession kept;
  HistoryStrip history;
  PrepareKeptSession(&kept, kProgram, options.run.seed, &script);
  kept.checking = !options.run.ignoreChecks;
  StartKeptSession(&kept, VesselSlots());
  StartHistory(&history);

  Progress progress;
  BeginProgress(&progress);
  bool ok = true;
  // StepSession comes last, so no further frame is played once a picture has failed, a stop was
  // asked for or the frame count is reached.
  while (ok && StopSignal() == 0 && kept.framesRun < options.run.frames && StepSession(&kept)) {
    // framesRun already counts the frame just played, so the first one is frame 0.
    const int32_t frame = kept.framesRun - 1;
    // Every frame is drawn, those before the animation too: the history strip is made of
    // them.
    DrawFrame(&kept.state, &history);
    // With from 10 and every 3 this takes frames 10, 13, 16 and so on.
    if (pictures.animating && frame >= options.from && (frame - options.from) % options.every == 0)
      ok = AddFrame(&pictures, err);
    ReportProgress(&progress, kept.framesRun, options.run.frames, err);
  }
  int exitCode = 0;
  if (StopSignal() != 0) {
    std::fprintf(err, "%s: stopped at frame %d; no picture written\n", kProgram, kept.framesRun);
    exitCode = kExitPictureFailed;
  } else if (kept.parted) {
    char text[512];
    DescribeParting(kept, scriptName, text, sizeof text);
    std::fprintf(err, "%s: %s; no picture written\n", kProgram, text);
    exitCode = kExitParted;
  } else if (kept.framesRun == 0) {
    std::fprintf(err, "%s: nothing to draw: the script ends the session before its first frame\n",
                 kProgram);
    exitCode = kExitNothingDrawn;
  } else if (!ok || !FinishPictures(&pictures, options, err)) {
    exitCode = kExitPictureFailed;
  }
  // Runs after every outcome; following a full success it finds nothing left open.
  DropPictures(&pictures);
  DestroyVesselSlots();
  // A parted run gives no summary line; stopped and failed runs still do.
  if (kept.parted) return kExitParted;
  char summary[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, summary, sizeof summary);
  std::fprintf(out, "%s\n", summary);
  char error[128];
  const bool told = FlushOutput(out, error, sizeof error);
  if (!told) std::fprintf(err, "%s: %s\n", kProgram, error);
  // A summary that could not be written turns success into failure, but does not replace an
  // earlier failure's status.
  return exitCode == 0 && !told ? kExitPictureFailed : exitCode;
}

}  // namespace tolv
