#include "session/kept_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "case_name.h"
#include "file_text.h"
#include "session/script_file.h"
#include "session/summary.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

constexpr int32_t kSeed = 5;

// What the player does just before a frame, as the window would deliver it.
struct PlayerAct {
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
      InputRightButtonUp(input);
      break;
    case PlayerAct::Escape:
      InputKeyDown(input, kKeyEscape);
      break;
  }
}

class Step : public ::testing::TestWithParam<StepCase> {
 protected:
  void SetUp() override {
    SetDebugSink(DiscardDebugText, nullptr);
    ConstructVesselSlots();
  }
  void TearDown() override {
    DestroyVesselSlots();
    SetDebugSink(nullptr, nullptr);
  }
};

TEST_P(Step, FeedsTheScriptDropsThePlayerWhileItPlaysAndEndsBeforeTheEscapesFrame) {
  const StepCase& c = GetParam();
  ScriptFile script;
  const std::string text = c.script;
  script.text = std::make_unique<char[]>(text.size() + 1);
  text.copy(script.text.get(), text.size());
  script.size = text.size();
  char error[256];
  ASSERT_TRUE(ParseScriptText("case.script", &script, error, sizeof error)) << error;

  KeptSession kept;
  PrepareKeptSession(&kept, kSeed, &script.script);
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(KeepRecording(&kept, file, "case.script"));
  StartKeptSession(&kept, VesselSlots());
  size_t act = 0;
  while (kept.framesRun < c.frames) {
    for (; act < c.player.size() && c.player[act].frame == kept.framesRun; ++act)
      Act(&kept.input, c.player[act].kind);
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
  EXPECT_EQ(FileText(file), "seed 5\n" + std::string(c.recorded) +
                                std::to_string(kept.framesRun) + " key 27\n# " + summary + "\n");
  std::fclose(file);
}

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

}  // namespace

}  // namespace tolv
