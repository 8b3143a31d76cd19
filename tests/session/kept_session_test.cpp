/*
 * Runs whole sessions and checks how script events, the player's input, the Escape and the
 * recording work together. A session is prepared with a script or none, given a recording file
 * where one is wanted, started on the vessel slots and stepped until it ends or enough frames have
 * run; only then is its recording finished and read. The short cases compare the end state and the
 * recorded text. The longer fixture records one live session and replays its text, whole or with
 * one hash changed. The last test covers which recordings are accepted for replay at all.
 */
#include "session/kept_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "case_name.h"
#include "file_text.h"
#include "fresh_slots.h"
#include "script_text.h"
#include "session/maker.h"
#include "session/script_file.h"
#include "session/summary.h"
#include "session/trace.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

// The one script below that names a seed names this same 5, so RecordingStart fits that case as
// well.
constexpr int32_t kSeed = 5;
constexpr char kProgram[] = "kept-test";

// The recording's text without its check lines, and the frames of those.
std::string WithoutChecks(const std::string& text, std::vector<int32_t>* checkFrames) {
  std::string kept;
  size_t begin = 0;
  while (begin < text.size()) {
    // One past the newline, so the line keeps its ending. The text must end in a newline: npos + 1
    // is 0, which would send the loop back to the start.
    const size_t end = text.find('\n', begin) + 1;
    const std::string line = text.substr(begin, end - begin);
    const size_t word = line.find(" check ");
    if (word == std::string::npos) {
      kept += line;
    } else {
      // The frame number is all that stands before the word, so a line beginning "625 check "
      // gives 625.
      checkFrames->push_back(std::stoi(line.substr(0, word)));
    }
    begin = end;
  }
  return kept;
}

// Built from the version constants, so raising either of them does not upset the expected texts.
std::string RecordingStart() {
  return "seed " + std::to_string(kSeed) + "\nmaker " + kProgram + " " + kGameVersionNumber +
         " frames " + std::to_string(kFramesVersion) + "\n";
}

// What the player does just before a frame, as the window would deliver it.
struct PlayerAct {
  // Compared with framesRun before the step, so an act at 3 comes when frames 0 to 2 have run and
  // frame 3 is next.
  int32_t frame;
  enum Kind { Space, WheelBack, RightClick, Escape } kind;
};

struct StepCase {
  const char* name;
  const char* script;
  std::vector<PlayerAct> player;
  int32_t frames;  // the most frames the program asks for
  int32_t framesRun;
  bool ended;
  // Script events still waiting when the session stops. The Escape itself counts as played: in the
  // first case only the click at frame 12 is left, which makes 1.
  size_t unplayed;
  int32_t vesselCount;
  bool paused;
  bool gliding;  // the panels are still on their way at the end
  const char* recorded;  // the recording's events, between its seed line and its end
};

void Act(InputState* input, PlayerAct::Kind kind) {
  switch (kind) {
    case PlayerAct::Space:
      InputKeyDown(input, kKeySpace);
      break;
    case PlayerAct::WheelBack:
      InputWheel(input, -kWheelNotch);
      break;
    case PlayerAct::RightClick:  // on the second of two panels
      InputRightButtonDown(input, kButtonRight, 770, 384);
      // The release follows before any frame runs. The click stays pending after it, so the next
      // frame still sees it.
      InputRightButtonUp(input);
      break;
    case PlayerAct::Escape:
      InputKeyDown(input, kKeyEscape);
      break;
  }
}

// FreshSlots supplies the test base class, so only the parameter interface is added here.
class Step : public FreshSlots, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Step, FeedsTheScriptDropsThePlayerWhileItPlaysAndEndsBeforeTheEscapesFrame) {
  const StepCase& c = GetParam();
  ScriptFile script;
  std::string error;
  ASSERT_TRUE(LoadScriptText(c.script, &script, &error)) << error;

  KeptSession kept;
  PrepareKeptSession(&kept, kProgram, kSeed, &script.script);
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(KeepRecording(&kept, file, "case.script"));
  StartKeptSession(&kept, VesselSlots());
  size_t act = 0;
  while (kept.framesRun < c.frames) {
    // Several acts may share a frame, but they must be listed in frame order: act only moves
    // forward, and one whose frame has passed would hold up those behind it.
    for (; act < c.player.size() && c.player[act].frame == kept.framesRun; ++act)
      Act(&kept.input, c.player[act].kind);
    // A false return means that no frame was run. With the Escape at frame 10, frames 0 to 9 have
    // run and framesRun stays 10.
    if (!StepSession(&kept)) break;
  }
  EXPECT_EQ(kept.framesRun, c.framesRun);
  EXPECT_EQ(kept.ended, c.ended);
  EXPECT_EQ(UnplayedEvents(kept), c.unplayed);
  EXPECT_EQ(kept.state.vesselCount, c.vesselCount);
  EXPECT_EQ(kept.state.paused, c.paused);
  EXPECT_EQ(kept.state.transitionStep != 0, c.gliding);

  if (c.ended) {  // an ended session runs nothing more
    EXPECT_FALSE(StepSession(&kept));
    EXPECT_EQ(kept.framesRun, c.framesRun);
  }

  char summary[kSummarySize];
  FormatSummary(kept.framesRun, kept.state, summary, sizeof summary);
  FinishRecording(&kept, summary);
  std::vector<int32_t> checks;
  // The recording closes with an Escape at framesRun whether or not one was pressed: the case that
  // just stops after 8 frames ends in "8 key 27". That is why the rows leave the closing Escape
  // out of their recorded text.
  EXPECT_EQ(WithoutChecks(FileText(file), &checks), RecordingStart() + c.recorded +
                                                        std::to_string(kept.framesRun) +
                                                        " key 27\n# " + summary + "\n");
  // Frame 0's state, and the last frame's at the end.
  EXPECT_EQ(checks, (std::vector<int32_t>{0, kept.framesRun - 1}));
  std::fclose(file);
}

// In the second case the Space at frame 5 is dropped because the script still has its event for
// frame 20. That event pauses the game. By frame 25 the script is used up, so the right click
// counts and one vessel remains; frames 25 to 29 are only part of the 15-frame glide, so the
// panels are still moving. In the last case the key is recorded before the wheel although the
// wheel was delivered first, and the second Space undoes the first one's pause.
const StepCase kSteps[] = {
    {"an Escape ends the session before its frame, the events after it unplayed",
     "2 left 512 384\n10 key 27\n12 left 100 384\n",
     {},
     30,
     10,
     true,
     1,
     2,
     false,
     true,
     "2 left 512 384\n"},
    {"the player's input is dropped while the script plays and counts once it is used up",
     "2 left 512 384\n20 key 32\n",
     {{5, PlayerAct::Space}, {25, PlayerAct::RightClick}},
     30,
     30,
     false,
     0,
     1,
     true,
     true,
     "2 left 512 384\n20 key 32\n25 right 770 384\n"},
    {"the player's Escape ends a replay too",
     "2 left 512 384\n10 key 32\n",
     {{4, PlayerAct::Escape}},
     30,
     4,
     true,
     1,
     2,
     false,
     true,
     "2 left 512 384\n"},
    {"a script that ends mid-glide leaves the panels on their way",
     "seed 5\n2 left 512 384\n",
     {},
     8,
     8,
     false,
     0,
     2,
     false,
     true,
     "2 left 512 384\n"},
    {"a live session records what its frames consumed",
     "",
     {{3, PlayerAct::WheelBack}, {3, PlayerAct::Space}, {7, PlayerAct::Space}},
     12,
     12,
     false,
     0,
     1,
     false,
     false,
     "3 key 32\n3 wheel -120\n7 key 32\n"},
};

INSTANTIATE_TEST_SUITE_P(Sessions, Step, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                           return CaseName(info.param.name);
                         });

// A live session recorded to the player's Escape: a split at frame 2, a pause from 700 to
// 760, Escape before frame 1,400.
class Checks : public FreshSlots {
 public:
  // Long enough to pass frames 625 and 1250, so the recording holds two regular checks between its
  // first and last. Public because the list of Parting's values below uses it outside the class.
  static constexpr int32_t kFrames = 1400;

 protected:
  // Slots built afresh, as a program's are: what a slot held before shows in the frames
  // after its next opening position.
  static void SetUpTestSuite() {
    SetDebugSink(DiscardDebugText, nullptr);
    DestroyVesselSlots();
    ConstructVesselSlots();
    KeptSession live;
    PrepareKeptSession(&live, kProgram, kSeed, nullptr);
    FILE* file = std::tmpfile();
    ASSERT_TRUE(KeepRecording(&live, file, "live.script"));
    StartKeptSession(&live, VesselSlots());
    while (live.framesRun < kFrames) {
      if (live.framesRun == 2) {
        InputLeftButtonDown(&live.input, kButtonLeft, 512, 384);
        InputLeftButtonUp(&live.input);
      }
      if (live.framesRun == 700 || live.framesRun == 760) InputKeyDown(&live.input, kKeySpace);
      ASSERT_TRUE(StepSession(&live));
      // The step has already raised framesRun, so this state belongs to the frame before it.
      // hashes_[625] is thus the state after frame 625, the one its check line must show.
      hashes_.push_back(StateHash(&live.state, live.framesRun - 1));
    }
    InputKeyDown(&live.input, kKeyEscape);
    EXPECT_FALSE(StepSession(&live));
    char summary[kSummarySize];
    FormatSummary(live.framesRun, live.state, summary, sizeof summary);
    FinishRecording(&live, summary);
    // Read before the file is closed, since closing a temporary file deletes it.
    recording_ = FileText(file);
    std::fclose(file);
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
  }

  // Replays text to its end; the session as it stopped.
  void Replay(const std::string& text, bool checking, KeptSession* kept) {
    std::string error;
    ASSERT_TRUE(LoadScriptText(text, &script_, &error)) << error;
    PrepareKeptSession(kept, kProgram, kSeed, &script_.script);
    kept->checking = checking;
    StartKeptSession(kept, VesselSlots());
    // Ends at the Escape that closes the recording or, while checking, at the first hash that
    // differs. A session runs on after its script is used up, so a text with neither would keep
    // this loop going.
    while (StepSession(kept)) {
    }
  }

  // GoogleTest makes a new fixture object for each test, so what the suite's set-up records has to
  // be static to reach them.
  static std::string recording_;
  static std::vector<uint64_t> hashes_;  // every frame's state as the live session left it
  // A member and not a local of Replay, because the session is given its address and the tests go
  // on using that session after Replay returns.
  ScriptFile script_;
};

std::string Checks::recording_;
std::vector<uint64_t> Checks::hashes_;

TEST_F(Checks, ARecordingChecksEveryTenSecondsAndItsEndWithTheStatesHash) {
  ASSERT_EQ(hashes_.size(), size_t{kFrames});
  std::vector<int32_t> frames;
  WithoutChecks(recording_, &frames);
  // Regular checks fall on multiples of 625. The closing one is for frame 1399, because frame 1400
  // is the Escape's and does not run.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 625, 1250, kFrames - 1}));
  for (int32_t frame : frames) {
    char line[64];
    FormatCheckLine(ScriptCheck{frame, hashes_[frame]}, line, sizeof line);
    EXPECT_NE(recording_.find(line), std::string::npos) << line;
  }
}

TEST_F(Checks, ItsReplayPassesEveryCheckToItsEnd) {
  KeptSession kept;
  Replay(recording_, true, &kept);
  // A session that parts from its recording has both flags set; one that reaches the closing
  // Escape has only ended.
  EXPECT_FALSE(kept.parted);
  EXPECT_TRUE(kept.ended);
  EXPECT_EQ(kept.framesRun, kFrames);
  EXPECT_FALSE(Replaying(kept));
}

class Parting : public Checks, public ::testing::WithParamInterface<int32_t> {};

// One check's hash changed by one digit: the replay stops right after that frame ran and
// says so; ignoring the checks plays it to its end.
TEST_P(Parting, AStateUnlikeItsCheckEndsTheSessionAtThatFrame) {
  const int32_t frame = GetParam();
  std::string text = recording_;
  // For frame 0 this text also occurs inside "1250 check ", but find returns the first match and
  // frame 0's line stands earlier in the recording.
  const size_t at = text.find(std::to_string(frame) + " check ");
  ASSERT_NE(at, std::string::npos);
  // The character before the newline is the hash's last digit. A 0 becomes 1 and anything else
  // becomes 0, so the line stays readable and its hash is sure to differ.
  char& digit = text[text.find('\n', at) - 1];
  digit = digit == '0' ? '1' : '0';

  KeptSession kept;
  Replay(text, true, &kept);
  EXPECT_TRUE(kept.parted);
  EXPECT_TRUE(kept.ended);
  // The hash is compared after its frame has run, so parting at 625 leaves 626. At frame 1399 this
  // gives 1400, the same as a full replay, and only parted tells the two apart.
  EXPECT_EQ(kept.framesRun, frame + 1);
  char message[256];
  DescribeParting(kept, "game.script", message, sizeof message);
  // The recording was made by this same program, so the message names one maker twice.
  const std::string maker = std::string(kProgram) + " " + kGameVersionNumber + ", frames " +
                            std::to_string(kFramesVersion);
  EXPECT_EQ(std::string(message), "game.script: parts from its recording at frame " +
                                      std::to_string(frame) + " (recorded by " + maker +
                                      "; this is " + maker + ")");
  EXPECT_FALSE(StepSession(&kept));

  KeptSession ignoring;
  Replay(text, false, &ignoring);
  EXPECT_FALSE(ignoring.parted);
  EXPECT_EQ(ignoring.framesRun, kFrames);
}

// The opening check, a regular one and the closing one.
INSTANTIATE_TEST_SUITE_P(Checks, Parting, ::testing::Values(0, 625, Checks::kFrames - 1));

// The frames number decides: a script without a maker line passes, and so does one with an equal
// number, while a different number is refused with a message naming both makers.
TEST(AcceptReplayFrames, RefusesOnlyARecordingOfOtherFrames) {
  ScriptFile script;
  std::string error;
  char message[256] = "";
  ASSERT_TRUE(LoadScriptText("seed 1\n2 left 512 384\n", &script, &error));
  EXPECT_TRUE(
      AcceptReplayFrames(script.script, "old.script", "tolvarenk", message, sizeof message));
  ASSERT_TRUE(LoadScriptText(
      "maker tolvarenk 0.9.0 frames " + std::to_string(kFramesVersion) + "\n", &script, &error));
  EXPECT_TRUE(
      AcceptReplayFrames(script.script, "same.script", "tolvarenk", message, sizeof message));
  // Taken from the constant so that it still differs when kFramesVersion is raised.
  const int32_t other = kFramesVersion + 1;
  ASSERT_TRUE(LoadScriptText("maker tolvarenk 9.0.0 frames " + std::to_string(other) + "\n",
                             &script, &error));
  EXPECT_FALSE(
      AcceptReplayFrames(script.script, "new.script", "tolvarenk-sim", message, sizeof message));
  EXPECT_EQ(std::string(message),
            "new.script: recorded with other frames (recorded by tolvarenk "
            "9.0.0, frames " +
                std::to_string(other) + "; this is tolvarenk-sim " + kGameVersionNumber +
                ", frames " + std::to_string(kFramesVersion) + ")");
}

}  // namespace

}  // namespace tolv
