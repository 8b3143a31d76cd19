#include "session/replay_viewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "case_name.h"
#include "file_text.h"
#include "fresh_slots.h"
#include "script_text.h"
#include "session/maker.h"
#include "session/summary.h"
#include "session/trace.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

constexpr char kProgram[] = "viewer-test";
constexpr int32_t kSeed = 21;

// Splits to five, removals, a pause by the wheel and by space, a removal while paused,
// splits again; Escape before frame 3,000. Long enough for several snapshots.
const char kSession[] =
    "seed 21\n"
    "2 left 512 384\n"
    "20 left 200 384\n"
    "40 left 100 384\n"
    "60 left 900 384\n"
    "400 right 100 384\n"
    "700 wheel -120\n"
    "720 right 600 384\n"
    "760 wheel 120\n"
    "1300 key 32\n"
    "1340 key 32\n"
    "1800 left 300 384\n"
    "2300 right 300 384\n"
    "3000 key 27\n";
constexpr int32_t kSessionEnd = 3000;

class Viewer : public FreshSlots {
 protected:
  // The session with text as its replay, started, the viewer started on it.
  void Start(const std::string& text) {
    std::string error;
    ASSERT_TRUE(LoadScriptText(text, &script, &error)) << error;
    PrepareKeptSession(&kept, kProgram, kSeed, &script.script);
    StartKeptSession(&kept, VesselSlots());
    StartViewer(&viewer, &kept);
  }

  // Every frame's state of a straight replay of text, and its summary.
  void StraightReplay(const std::string& text, std::vector<uint64_t>* hashes,
                      std::string* summary) {
    Start(text);
    while (StepSession(&kept)) hashes->push_back(StateHash(&kept.state, kept.framesRun - 1));
    char line[kSummarySize];
    FormatSummary(kept.framesRun, kept.state, line, sizeof line);
    *summary = line;
    DestroyVesselSlots();
    ConstructVesselSlots();
  }

  // One paced frame with these viewer keys pressed before it; the steps it ran.
  int32_t Paced(const std::vector<ViewerKey>& keys = {}) {
    for (ViewerKey key : keys) InputViewerKey(&kept.input, key);
    const int32_t before = kept.framesRun;
    RunPacedFrame(&viewer, &kept, INT32_MAX);
    return kept.framesRun - before;
  }

  ScriptFile script;
  KeptSession kept;
  ReplayViewer viewer;
};

TEST_F(Viewer, WatchesAReplayUntilItsLinesAreUsedUpAndNotALiveGame) {
  Start("");
  EXPECT_FALSE(viewer.shown.watching);
  EXPECT_EQ(Paced({ViewerKey::Pause, ViewerKey::Faster}), 1);  // live: the keys do nothing
  EXPECT_EQ(Paced(), 1);
  EXPECT_EQ(kept.input.viewerKeyCount, 0);

  Start(kSession);
  EXPECT_TRUE(viewer.shown.watching);
  EXPECT_EQ(viewer.shown.end, kSessionEnd);
  EXPECT_EQ(viewer.shown.speed, 0);
  EXPECT_FALSE(viewer.shown.paused);
}

struct SpeedCase {
  const char* name;
  std::vector<ViewerKey> keys;  // pressed before the first paced frame
  int32_t speed;
  int32_t pacedFrames;
  int32_t steps;  // in all those paced frames
};

class Speeds : public Viewer, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(Speeds, RunTheirStepsPerPacedFrame) {
  const SpeedCase& c = GetParam();
  Start(kSession);
  int32_t steps = Paced(c.keys);
  EXPECT_EQ(viewer.shown.speed, c.speed);
  for (int32_t i = 1; i < c.pacedFrames; ++i) steps += Paced();
  EXPECT_EQ(steps, c.steps);
}

using K = ViewerKey;
const SpeedCase kSpeeds[] = {
    {"one a paced frame at 1x", {}, 0, 6, 6},
    {"one every eight paced frames at 1/8x", {K::Slower, K::Slower, K::Slower}, -3, 17, 3},
    {"never slower than 1/8x", {K::Slower, K::Slower, K::Slower, K::Slower, K::Slower}, -3, 8, 1},
    {"one every other at 1/2x", {K::Slower}, -1, 5, 3},
    {"four a paced frame at 4x", {K::Faster, K::Faster}, 2, 3, 12},
    {"sixteen at 16x", {K::Faster, K::Faster, K::Faster, K::Faster}, 4, 2, 32},
    {"back down to 2x", {K::Faster, K::Faster, K::Faster, K::Slower, K::Slower}, 1, 2, 4},
};

INSTANTIATE_TEST_SUITE_P(Viewer, Speeds, ::testing::ValuesIn(kSpeeds),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                           return CaseName(info.param.name);
                         });

TEST_F(Viewer, AsFastAsPossibleOutrunsSixteenTimesAndStopsAtTheReplaysEnd) {
  Start(kSession);
  for (int i = 0; i < 8; ++i) InputViewerKey(&kept.input, ViewerKey::Faster);
  EXPECT_GT(Paced(), 16);
  EXPECT_EQ(viewer.shown.speed, kViewerAsFastAsPossible);
  while (RunPacedFrame(&viewer, &kept, INT32_MAX)) ASSERT_LE(kept.framesRun, kSessionEnd);
  EXPECT_EQ(kept.framesRun, kSessionEnd);  // the recording's Escape ended it
}

TEST_F(Viewer, HoldsTheReplayAndStepsOneFrameWhileHeld) {
  Start(kSession);
  EXPECT_EQ(Paced(), 1);
  EXPECT_EQ(Paced({ViewerKey::Pause}), 0);
  EXPECT_TRUE(viewer.shown.paused);
  EXPECT_FALSE(viewer.shown.moved);
  EXPECT_EQ(Paced(), 0);
  EXPECT_EQ(Paced({ViewerKey::Step}), 1);
  EXPECT_TRUE(viewer.shown.moved);
  EXPECT_EQ(viewer.shown.frame, 1);
  EXPECT_EQ(Paced({ViewerKey::Step, ViewerKey::Step}), 1);  // one frame a paced frame
  EXPECT_EQ(Paced({ViewerKey::Faster}), 0);                 // held at any speed
  EXPECT_EQ(Paced({ViewerKey::Pause}), 2);
  EXPECT_EQ(Paced({ViewerKey::Step}), 2);  // not held: no step of its own
}

TEST_F(Viewer, AQuitWhileHeldEndsTheSession) {
  Start(kSession);
  Paced({ViewerKey::Pause});
  InputKeyDown(&kept.input, kKeyEscape);
  EXPECT_FALSE(RunPacedFrame(&viewer, &kept, INT32_MAX));
  EXPECT_TRUE(kept.ended);
}

// Every frame sought shows the very state a straight replay has there, going back to the
// start, ten seconds either way and far jumps, with and without snapshots behind it; then
// the replay plays on to the same end.
TEST_F(Viewer, SeekingAnywhereGivesTheStraightReplaysState) {
  std::vector<uint64_t> straight;
  std::string summary;
  StraightReplay(kSession, &straight, &summary);
  ASSERT_EQ(straight.size(), size_t{kSessionEnd});

  Start(kSession);
  EXPECT_EQ(viewer.snapshotEvery, 625);
  const int32_t targets[] = {700, 1, 2999, 1250, 1249, 0, 1900, 626, 2600, 2, 2999, 3000};
  for (int32_t target : targets) {
    SeekReplay(&viewer, &kept, target);
    ASSERT_EQ(kept.framesRun, target);
    if (target > 0) {
      ASSERT_EQ(StateHash(&kept.state, target - 1), straight[target - 1]) << "at " << target;
    }
  }
  SeekReplay(&viewer, &kept, 5);
  ASSERT_TRUE(StepSession(&kept));
  EXPECT_EQ(StateHash(&kept.state, 5), straight[5]);
  // Beyond the ends: the start, and the frame before the recording's Escape.
  SeekReplay(&viewer, &kept, -40);
  EXPECT_EQ(kept.framesRun, 0);
  SeekReplay(&viewer, &kept, 5000);
  EXPECT_EQ(kept.framesRun, kSessionEnd);
  EXPECT_FALSE(kept.ended);
  EXPECT_FALSE(StepSession(&kept));  // then the Escape
  char line[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, line, sizeof line);
  EXPECT_EQ(std::string(line), summary);
}

TEST_F(Viewer, TheKeysSeekTenSecondsEitherWayAndBackToTheStart) {
  Start(kSession);
  Paced({ViewerKey::Pause});
  Paced({ViewerKey::Forward});
  EXPECT_EQ(kept.framesRun, kViewerSeekFrames);
  Paced({ViewerKey::Forward, ViewerKey::Forward});
  EXPECT_EQ(kept.framesRun, 3 * kViewerSeekFrames);
  EXPECT_EQ(viewer.shown.frame, 3 * kViewerSeekFrames - 1);
  EXPECT_TRUE(viewer.shown.moved);
  Paced({ViewerKey::Back});
  EXPECT_EQ(kept.framesRun, 2 * kViewerSeekFrames);
  Paced({ViewerKey::Start});
  EXPECT_EQ(kept.framesRun, 0);
  EXPECT_TRUE(viewer.shown.paused);  // seeking keeps the viewer held
}

// A replay without an Escape goes on live once its lines are used up: the fast viewer stops
// there, and from then on a paced frame is one frame of the player's game.
TEST_F(Viewer, TheLiveGameAfterTheReplayRunsOneFrameAPacedFrame) {
  Start("seed 21\n2 left 512 384\n100 key 32\n");
  EXPECT_EQ(viewer.shown.end, 101);
  for (int i = 0; i < 4; ++i) InputViewerKey(&kept.input, ViewerKey::Faster);
  for (int i = 0; i < 6; ++i) Paced();
  EXPECT_EQ(kept.framesRun, 96);
  EXPECT_EQ(Paced(), 5);  // up to the end, not past it
  EXPECT_FALSE(Replaying(kept));
  EXPECT_EQ(Paced({ViewerKey::Back}), 1);
  EXPECT_FALSE(viewer.shown.watching);
  InputLeftButtonDown(&kept.input, kButtonLeft, 256, 384);
  InputLeftButtonUp(&kept.input);
  InputKeyDown(&kept.input, kKeySpace);  // the player's own pause ends the script's
  EXPECT_EQ(Paced(), 1);
  EXPECT_EQ(kept.state.vesselCount, 3);
  EXPECT_FALSE(kept.state.paused);
}

// A recording made while viewing holds the script's input only, whatever the player pressed
// and however the viewer went back and forth; quitting after going back finishes it where
// its lines end, and it verifies to that end.
TEST_F(Viewer, ARecordingMadeWhileViewingHoldsTheScriptsSessionToItsFurthestFrame) {
  Start(kSession);
  FILE* file = std::tmpfile();
  ASSERT_TRUE(KeepRecording(&kept, file, "viewed.script"));
  for (int i = 0; i < 2; ++i) InputViewerKey(&kept.input, ViewerKey::Faster);
  bool wentBack = false;
  while (kept.framesRun < 1400) {
    if (kept.framesRun == 500 && !wentBack) {
      wentBack = true;
      InputLeftButtonDown(&kept.input, kButtonLeft, 512, 384);
      InputKeyDown(&kept.input, kKeySpace);
      InputViewerKey(&kept.input, ViewerKey::Back);
    }
    ASSERT_TRUE(RunPacedFrame(&viewer, &kept, INT32_MAX));
  }
  const int32_t furthest = kept.framesRun;
  Paced({ViewerKey::Start});    // then four frames at 4x
  Paced({ViewerKey::Forward});  // and four more
  ASSERT_EQ(kept.framesRun, 4 + kViewerSeekFrames + 4);
  InputKeyDown(&kept.input, kKeyEscape);
  EXPECT_FALSE(RunPacedFrame(&viewer, &kept, INT32_MAX));
  FinishViewing(&viewer, &kept);
  EXPECT_EQ(kept.framesRun, furthest);
  char summary[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, summary, sizeof summary);
  FinishRecording(&kept, summary);
  const std::string recorded = FileText(file);
  std::fclose(file);

  ScriptFile replayed;
  std::string error;
  ASSERT_TRUE(LoadScriptText(recorded, &replayed, &error)) << error;
  ASSERT_EQ(replayed.script.count, 11u);  // the script's first ten events, and the end
  for (size_t i = 0; i + 1 < replayed.script.count; ++i) {
    EXPECT_EQ(replayed.script.events[i].frame, script.script.events[i].frame) << i;
    EXPECT_EQ(replayed.script.events[i].kind, script.script.events[i].kind) << i;
    EXPECT_EQ(replayed.script.events[i].a, script.script.events[i].a) << i;
  }
  EXPECT_EQ(replayed.script.events[10].frame, furthest);
  EXPECT_EQ(replayed.script.checks[replayed.script.checkCount - 1].frame, furthest - 1);

  DestroyVesselSlots();
  ConstructVesselSlots();
  KeptSession again;
  PrepareKeptSession(&again, kProgram, kSeed, &replayed.script);
  StartKeptSession(&again, VesselSlots());
  while (StepSession(&again)) {
  }
  EXPECT_FALSE(again.parted);
  EXPECT_EQ(again.framesRun, furthest);
  char end[kSummarySize];
  FormatSummary(again.framesRun, again.state, end, sizeof end);
  EXPECT_STREQ(end, summary);
}

TEST_F(Viewer, AReplayThatPartsStopsTheViewer) {
  // A check line that no frame leaves.
  std::string text = kSession;
  text.insert(text.find("700 wheel"), "625 check 0000000000000000\n");
  text.insert(0, "maker viewer-test 1 frames " + std::to_string(kFramesVersion) + "\n");
  Start(text);
  for (int i = 0; i < 4; ++i) InputViewerKey(&kept.input, ViewerKey::Faster);
  while (RunPacedFrame(&viewer, &kept, INT32_MAX)) {
  }
  EXPECT_TRUE(kept.parted);
  EXPECT_EQ(kept.framesRun, 626);
}

}  // namespace

}  // namespace tolv
