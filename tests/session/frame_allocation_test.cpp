// Frames allocate nothing but the contact buffer that each setting up of a vessel makes.
// This binary counts every allocation through the global operator new.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "session/frame.h"
#include "session/panel_layout.h"
#include "session/replay_viewer.h"
#include "session/script_file.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"
#include "tests/support/allocation_counter.h"

namespace tolv {

namespace {

// Counts the vessels set up while the frames run: each says "game init".
void CountGameInits(const char* text, void* context) {
  if (std::strcmp(text, "game init\n") == 0) ++*static_cast<long*>(context);
}

struct Click {
  int frame;
  bool left;
  int panel;
};

TEST(FrameAllocation, OnlyEachVesselSetUpAllocates) {
  ConstructVesselSlots();
  SessionState session;
  InputState input;
  long gameInits = 0;
  SetDebugSink(CountGameInits, &gameInits);
  StartSession(&session, &input, VesselSlots(), 77);

  // Splits up to a full row, removals on both ends and the middle, a pause and a resume.
  const Click clicks[] = {{0, true, 0},    {20, true, 1},  {40, true, 0},   {60, true, 2},
                          {80, true, 3},   {100, true, 0}, {120, false, 0}, {140, false, 5},
                          {160, false, 2}, {180, true, 1}, {200, true, 1}};
  const int64_t before = AllocationCount();
  const long initsBefore = gameInits;
  size_t next = 0;
  for (int frame = 0; frame < 400; ++frame) {
    if (next < std::size(clicks) && clicks[next].frame == frame) {
      const Click& c = clicks[next++];
      const int32_t x = static_cast<int32_t>(session.panelX[c.panel] + session.panelWidth / 2.0f);
      if (c.left) {
        InputLeftButtonDown(&input, kButtonLeft, x, 384);
      } else {
        InputRightButtonDown(&input, kButtonRight, x, 384);
      }
    }
    if (frame == 250 || frame == 270) InputKeyDown(&input, kKeySpace);
    SimulateFrame(&session, &input);
  }
  const int64_t allocated = AllocationCount() - before;
  const long inits = gameInits - initsBefore;
  SetDebugSink(nullptr, nullptr);

  ASSERT_EQ(next, std::size(clicks));
  EXPECT_GT(inits, 0);
  EXPECT_EQ(allocated, inits);
  DestroyVesselSlots();
}

// The viewer's snapshots are taken once when it starts: paced frames at any speed, holding,
// stepping and seeking back and forth allocate nothing but the vessels the replayed splits
// set up again.
TEST(FrameAllocation, TheReplayViewerAllocatesOnlyWhenItStarts) {
  ConstructVesselSlots();
  long gameInits = 0;
  SetDebugSink(CountGameInits, &gameInits);
  const char text[] =
      "seed 4\n2 left 512 384\n30 left 200 384\n900 key 32\n950 key 32\n1600 right 200 384\n"
      "4000 key 27\n";
  ScriptFile script;
  script.text = std::make_unique<char[]>(sizeof text);
  std::memcpy(script.text.get(), text, sizeof text - 1);
  script.size = sizeof text - 1;
  char error[128];
  ASSERT_TRUE(ParseScriptText("viewed.script", &script, error, sizeof error)) << error;
  KeptSession kept;
  PrepareKeptSession(&kept, "allocation-test", 4, &script.script);
  StartKeptSession(&kept, VesselSlots());
  ReplayViewer viewer;
  StartViewer(&viewer, &kept);

  const ViewerKey keys[] = {ViewerKey::Faster,  ViewerKey::Faster,  ViewerKey::Forward,
                            ViewerKey::Forward, ViewerKey::Back,    ViewerKey::Pause,
                            ViewerKey::Step,    ViewerKey::Pause,   ViewerKey::Start,
                            ViewerKey::Slower,  ViewerKey::Forward, ViewerKey::Faster};
  const int64_t before = AllocationCount();
  const long initsBefore = gameInits;
  for (int paced = 0; paced < 600; ++paced) {
    if (paced % 50 == 0) InputViewerKey(&kept.input, keys[(paced / 50) % std::size(keys)]);
    ASSERT_TRUE(RunPacedFrame(&viewer, &kept, INT32_MAX));
  }
  const int64_t allocated = AllocationCount() - before;
  const long inits = gameInits - initsBefore;
  SetDebugSink(nullptr, nullptr);

  EXPECT_GT(kept.framesRun, kViewerSeekFrames);
  EXPECT_GT(inits, 0);
  EXPECT_EQ(allocated, inits);
  DestroyVesselSlots();
}

}  // namespace

}  // namespace tolv
