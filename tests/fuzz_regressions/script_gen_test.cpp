// The soak runs' script generator: its scripts must be valid runner input, and played
// through the session they must give the mix a long session has: full rows, cleared rows,
// restarts, pauses, and clicks that are dropped or hit nothing.
#include "tools/script_gen/script_gen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/frame.h"
#include "session/panel_layout.h"
#include "session/script.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

// The callback captures nothing, so the vector travels through the context pointer and must be
// cast back to the same type.
std::vector<ScriptEvent> Generate(uint64_t seed, int32_t frames) {
  std::vector<ScriptEvent> events;
  GenerateScript(
      ScriptGenOptions{seed, frames},
      [](const ScriptEvent& e, void* context) {
        static_cast<std::vector<ScriptEvent>*>(context)->push_back(e);
      },
      &events);
  return events;
}

// FormatEvent's return value is the number of characters taken from line, so the text is the
// events' lines joined with nothing added.
std::string Text(const std::vector<ScriptEvent>& events) {
  std::string text;
  char line[64];
  for (const ScriptEvent& e : events) text.append(line, FormatEvent(e, line, sizeof line));
  return text;
}

// A session with its input and vessel slots, set up for play and taken down again. Feed changes
// only the input; the world moves when the caller runs SimulateFrame.
class PlayedSession {
 public:
  PlayedSession() {
    SetDebugSink(DiscardDebugText, nullptr);
    for (int i = 0; i < kMaxVessels; ++i) ConstructGameVessel(&slots_[i]);
    StartSession(&session, &input, slots_.get(), 77);
  }
  ~PlayedSession() {
    // The vessels must be destroyed before slots_ releases their memory, which happens after this
    // body. The debug sink is reset last, so text written during the teardown is still discarded.
    for (int i = kMaxVessels - 1; i >= 0; --i) DestroyGameVessel(&slots_[i]);
    SetDebugSink(nullptr, nullptr);
  }
  // Each press is released at once, so no event leaves a mouse button held down.
  void Feed(const ScriptEvent& e) {
    switch (e.kind) {
      case ScriptEventKind::Left:
        InputLeftButtonDown(&input, kButtonLeft, e.a, e.b);
        InputLeftButtonUp(&input);
        break;
      case ScriptEventKind::Right:
        InputRightButtonDown(&input, kButtonRight, e.a, e.b);
        InputRightButtonUp(&input);
        break;
      case ScriptEventKind::Key:
        InputKeyDown(&input, e.a);
        break;
      case ScriptEventKind::Wheel:
        InputWheel(&input, e.a);
        break;
    }
  }
  SessionState session{};
  InputState input{};

 private:
  std::unique_ptr<GameVessel[]> slots_{new GameVessel[kMaxVessels]};
};

// The generator aims at the row at rest; the panels must really come to rest there after
// each glide, or its clicks miss them.
TEST(ScriptGenTest, PanelsMatchTheSessionsLayoutAtRest) {
  PlayedSession s;
  // Each pass checks the row at its current size, then clicks the first panel to add one vessel
  // for the next pass. The full row is checked too, but not clicked.
  for (int32_t count = 1; count <= kMaxVessels; ++count) {
    ASSERT_EQ(s.session.vesselCount, count);
    EXPECT_FLOAT_EQ(TargetPanelWidth(count), s.session.panelWidth) << count << " panels";
    for (int32_t i = 0; i < count; ++i)
      EXPECT_FLOAT_EQ(RestingPanelX(count, i), s.session.panelX[i])
          << "panel " << i << " of " << count;
    if (count == kMaxVessels) break;
    // The cast drops the fraction, which could land left of the panel: 4.7 becomes 4, and adding 1
    // gives 5, inside it.
    const int32_t x = static_cast<int32_t>(RestingPanelX(count, 0)) + 1;
    InputLeftButtonDown(&s.input, kButtonLeft, x, 384);
    InputLeftButtonUp(&s.input);
    // One frame more than the transition, so that the next pass measures panels at rest.
    for (int f = 0; f < kTransitionFrames + 1; ++f) SimulateFrame(&s.session, &s.input);
  }
}

TEST(ScriptGenTest, SameSeedSameScriptOtherSeedOtherScript) {
  EXPECT_EQ(Text(Generate(5, 5000)), Text(Generate(5, 5000)));
  EXPECT_NE(Text(Generate(5, 5000)), Text(Generate(6, 5000)));
}

class ScriptGenSeedTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(ScriptGenSeedTest, TheRunnerAcceptsTheScript) {
  constexpr int32_t kFrames = 30000;
  const std::vector<ScriptEvent> events = Generate(GetParam(), kFrames);
  ASSERT_FALSE(events.empty());
  const std::string text = Text(events);
  // Room for exactly the generated events: the parser has to give back the same number, neither
  // dropping lines nor needing more space.
  std::vector<ScriptEvent> parsed(events.size());
  Script script{parsed.data(), parsed.size(), 0};
  char error[256] = "";
  ASSERT_TRUE(ParseScript(text.data(), text.size(), "generated", &script, error, sizeof error))
      << error;
  ASSERT_EQ(script.count, events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    // Several events may share a frame, but none may go back; the first is compared with 0.
    EXPECT_GE(events[i].frame, i > 0 ? events[i - 1].frame : 0);
    EXPECT_LT(events[i].frame, kFrames);
    EXPECT_FALSE(events[i].kind == ScriptEventKind::Key && events[i].a == kKeyEscape);
  }
}

// What a long run through the session does with one generated script.
struct SessionMix {
  int32_t largestRow = 0;
  int32_t clearedToOne = 0;  // back to one vessel from a row of eight or more
  int32_t restarts = 0;
  int32_t pausedFrames = 0;
  int32_t droppedClicks = 0;    // during a glide
  int32_t clicksOnNothing = 0;  // outside a glide, yet the row did not change
};

// Plays one script and counts what happened by comparing the session before and after each frame.
SessionMix Play(uint64_t seed, int32_t frames) {
  const std::vector<ScriptEvent> events = Generate(seed, frames);
  PlayedSession s;
  SessionMix mix;
  bool wasLong = false;
  bool started = false;
  size_t next = 0;
  for (int32_t frame = 0; frame < frames; ++frame) {
    bool clicked = false;
    // All events of a frame go in before it is simulated. This needs events in frame order: one
    // with an earlier frame number would never match and would hold back all that follow.
    for (; next < events.size() && events[next].frame == frame; ++next) {
      s.Feed(events[next]);
      clicked = clicked || events[next].kind == ScriptEventKind::Left ||
                events[next].kind == ScriptEventKind::Right;
    }
    // These are read before the frame runs, because the frame acts on the click and may change all
    // three.
    const int32_t countBefore = s.session.vesselCount;
    const bool gliding = s.session.transitionStep != 0;
    // A click after the last vessel's game has ended restarts it and leaves the count at 1, so it
    // must not pass for a click on nothing.
    const bool restartable = countBefore == 1 && s.session.gameOverLatch;
    SimulateFrame(&s.session, &s.input);
    const int32_t count = s.session.vesselCount;
    if (clicked && gliding) ++mix.droppedClicks;
    if (clicked && !gliding && count == countBefore && !restartable) ++mix.clicksOnNothing;
    // Vessel 0's frame is negative while the title shows. A restart is a fall from 0 or more to
    // below 0, counted once: frames -1, 0, 5, -1, -1 give one restart.
    if (s.session.vessels[0].frame >= 0) started = true;
    if (started && s.session.vessels[0].frame < 0) {
      ++mix.restarts;
      started = false;
    }
    if (s.session.paused) ++mix.pausedFrames;
    if (count > mix.largestRow) mix.largestRow = count;
    // The flag makes each long row count once: sizes 3, 8, 5, 1, 1 add one to clearedToOne, while
    // 3, 1 adds nothing.
    if (count >= 8) wasLong = true;
    if (wasLong && count == 1) {
      ++mix.clearedToOne;
      wasLong = false;
    }
  }
  return mix;
}

// The lower bounds ask only that each event occurs, so a change to the generator may shift the
// numbers. Pauses must stay below 3000 of the 12000 frames.
TEST_P(ScriptGenSeedTest, ASessionHasTheWholeMix) {
  constexpr int32_t kFrames = 12000;
  const SessionMix mix = Play(GetParam(), kFrames);
  EXPECT_EQ(mix.largestRow, kMaxVessels);
  EXPECT_GE(mix.clearedToOne, 1);
  EXPECT_GE(mix.restarts, 1);
  EXPECT_GT(mix.pausedFrames, 0);
  EXPECT_LT(mix.pausedFrames, kFrames / 4) << "a soak should mostly play";
  EXPECT_GE(mix.droppedClicks, 1);
  EXPECT_GE(mix.clicksOnNothing, 1);
}

// Both parameterized tests run once for each seed.
INSTANTIATE_TEST_SUITE_P(Seeds, ScriptGenSeedTest, ::testing::Values(1u, 2u, 3u, 1000u));

}  // namespace

}  // namespace tolv
