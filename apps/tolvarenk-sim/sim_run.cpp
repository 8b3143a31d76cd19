#include "apps/tolvarenk-sim/sim_run.h"

#include "session/trace.h"
#include "session/world_check.h"
#include "session/kept_session.h"
#include "session/summary.h"
#include "session/vessel_slots.h"

namespace tolv {

namespace {

constexpr size_t kTraceBufferSize = size_t{1} << 20;
char traceBuffer[kTraceBufferSize];

void PrintSummary(FILE* out, int32_t framesRun, const SessionState& session) {
  char summary[kSummarySize];
  FormatSummary(framesRun, session, summary, sizeof summary);
  std::fprintf(out, "%s\n", summary);
}

// False, with the reason written to err, when an invariant of the world broke.
bool CheckFrame(WorldCheck* check, const SessionState* session, int32_t frame, FILE* err) {
  char message[512];
  if (CheckWorld(check, session, frame, message, sizeof message)) return true;
  std::fprintf(err, "%s\n", message);
  return false;
}

// Events dated past the frames asked for, or after an Escape, are never fed: a script that
// looks as if it played should not pass over them in silence.
void ReportUnplayedEvents(size_t unplayed, FILE* err) {
  if (unplayed == 0) return;
  std::fprintf(err, "%s: %zu script event%s after the last frame run, not played\n", kProgram,
               unplayed, unplayed == 1 ? "" : "s");
}

// Where the replay parts from its recording, in one line.
void ReportParting(const KeptSession& kept, const char* scriptName, FILE* err) {
  char text[512];
  DescribeParting(kept, scriptName, text, sizeof text);
  std::fprintf(err, "%s: %s\n", kProgram, text);
}

}  // namespace

int RunSimulation(const SimOptions& options, const Script& script, FILE* out, FILE* err) {
  ConstructVesselSlots();
  KeptSession kept;
  PrepareKeptSession(&kept, kProgram, options.seed, &script);
  kept.checking = !options.ignoreChecks;
  StartKeptSession(&kept, VesselSlots());
  WorldCheck check{};
  if (options.check) BeginWorldCheck(&check, &kept.state);
  TraceWriter trace;
  BeginTrace(&trace, out, traceBuffer, kTraceBufferSize);

  int exitCode = 0;
  while (kept.framesRun < options.frames && (!options.verify || Replaying(kept)) &&
         StepSession(&kept)) {
    const int32_t frame = kept.framesRun - 1;
    if (options.trace) TraceFrame(&trace, &kept.state, frame);
    if (options.check && !CheckFrame(&check, &kept.state, frame, err)) {
      exitCode = 3;
      break;
    }
  }
  if (kept.parted) {
    ReportParting(kept, options.scriptPath, err);
    if (exitCode == 0) exitCode = kExitParted;
  } else {
    ReportUnplayedEvents(UnplayedEvents(kept), err);
  }
  bool written = FlushTrace(&trace);
  if (options.verify && exitCode == 0) {
    std::fprintf(out, "verified %d frames\n", kept.framesRun);
  } else if (!options.trace && exitCode == 0) {
    PrintSummary(out, kept.framesRun, kept.state);
  }
  written = std::fflush(out) == 0 && !std::ferror(out) && written;
  DestroyVesselSlots();
  if (!written) {
    std::fprintf(err, "%s: cannot write the output\n", kProgram);
    if (exitCode == 0) exitCode = 1;
  }
  return exitCode;
}

}  // namespace tolv
