#include "session/recording.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "case_name.h"
#include "file_text.h"
#include "session/maker.h"
#include "session/script_player.h"
#include "session/summary.h"
#include "session_fixture.h"

namespace tolv {

namespace {

// What a window delivers between two frames.
struct WindowEvent {
  enum Kind { Left, Right, Key, Wheel } kind;
  int32_t a;     // x, key code or wheel amount
  int32_t b;     // y
  int32_t held;  // buttons already held at a press
};

WindowEvent LeftPress(int32_t x, int32_t y) {
  return {WindowEvent::Left, x, y, 0};
}
WindowEvent RightPress(int32_t x, int32_t y, int32_t held = 0) {
  return {WindowEvent::Right, x, y, held};
}
WindowEvent KeyPress(int32_t code) {
  return {WindowEvent::Key, code, 0, 0};
}
WindowEvent Turn(int32_t amount) {
  return {WindowEvent::Wheel, amount, 0, 0};
}

struct RoundTripCase {
  const char* name;
  std::vector<WindowEvent> events;
  size_t lines;  // script lines the frame's input takes
};

void Deliver(InputState* input, const WindowEvent& event) {
  switch (event.kind) {
    case WindowEvent::Left:
      InputLeftButtonDown(input, event.held | kButtonLeft, event.a, event.b);
      break;
    case WindowEvent::Right:
      InputRightButtonDown(input, event.held | kButtonRight, event.a, event.b);
      break;
    case WindowEvent::Key:
      InputKeyDown(input, event.a);
      break;
    case WindowEvent::Wheel:
      InputWheel(input, event.a);
      break;
  }
}

constexpr int32_t kKeyF11 = 0x40000044;  // a key code beyond what a script can name

const RoundTripCase kRoundTrips[] = {
    {"nothing", {}, 0},
    {"left press splits", {LeftPress(260, 384)}, 1},
    {"right press removes", {RightPress(260, 384)}, 1},
    {"right press with the left held splits",
     {LeftPress(900, 384), RightPress(260, 384, kButtonLeft)},
     1},
    {"press left of the window hits nothing", {LeftPress(-5, 384)}, 1},
    {"space pauses", {KeyPress(kKeySpace)}, 1},
    {"a letter after space is no pause", {KeyPress(kKeySpace), KeyPress('a')}, 1},
    {"an unnamed key after space is no pause", {KeyPress(kKeySpace), KeyPress(kKeyF11)}, 0},
    {"wheel back and further forward resumes", {Turn(-120), Turn(240)}, 1},
    {"a flood of forward turns stays forward", {Turn(30000), Turn(30000)}, 1},
    {"a flood of back turns stays back", {Turn(-30000), Turn(-30000)}, 1},
    {"click, key and wheel in one frame",
     {RightPress(800, 384), KeyPress(kKeySpace), Turn(-120)},
     3},
};

class RecordingRoundTrip : public SessionTest, public ::testing::WithParamInterface<RoundTripCase> {
 protected:
  // A started game of two vessels, then one frame with the given input.
  struct Outcome {
    int32_t vesselCount;
    bool paused;
    int32_t transitionStep;
    int32_t frames[2];
  };

  Outcome RunFrameWith(const InputState& frameInput) {
    StartSession(&session, &input, VesselSlots(), kSeed);
    LayoutPanels(&session);
    ClickLeft(512, kMiddleY);
    FinishGlide();
    input = frameInput;
    SimulateFrame(&session, &input);
    return {session.vesselCount, session.paused, session.transitionStep, {Slot(0).frame, Slot(1).frame}};
  }
};

// Played back from its recording, a frame's input does to the game what the window's
// events did.
TEST_P(RecordingRoundTrip, ReplaysToTheSameFrame) {
  InputState live{};
  for (const WindowEvent& event : GetParam().events) Deliver(&live, event);

  ScriptEvent events[kMaxFrameEvents];
  const size_t count = FrameInputEvents(live, 40, events);
  ASSERT_EQ(count, GetParam().lines);
  std::string text = "seed 1234\n";
  for (size_t i = 0; i < count; ++i) {
    char line[64];
    FormatScriptEvent(events[i], line, sizeof line);
    text += line;
  }
  std::vector<ScriptEvent> storage(kMaxFrameEvents);
  Script script{storage.data(), storage.size(), 0};
  char error[128];
  ASSERT_TRUE(ParseScript(text.data(), text.size(), "rec", &script, error, sizeof error))
      << error << "\n"
      << text;
  InputState replayed{};
  ScriptPlayer player{&script, 0, 0};
  FeedScriptFrame(&player, 40, &replayed);
  EXPECT_EQ(ScriptEventsLeft(player), 0u);

  const Outcome fromWindow = RunFrameWith(live);
  const Outcome fromScript = RunFrameWith(replayed);
  EXPECT_EQ(fromScript.vesselCount, fromWindow.vesselCount) << text;
  EXPECT_EQ(fromScript.paused, fromWindow.paused) << text;
  EXPECT_EQ(fromScript.transitionStep, fromWindow.transitionStep) << text;
  EXPECT_EQ(fromScript.frames[0], fromWindow.frames[0]) << text;
  EXPECT_EQ(fromScript.frames[1], fromWindow.frames[1]) << text;
}

INSTANTIATE_TEST_SUITE_P(Inputs, RecordingRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                           return CaseName(info.param.name);
                         });

// A recording's first two lines: its seed and its maker, this build.
std::string RecordingStart(int32_t seed, const char* program) {
  return "seed " + std::to_string(seed) + "\nmaker " + program + " " + kGameVersionNumber +
         " frames " + std::to_string(kFramesVersion) + "\n";
}

TEST(Recording, WritesTheSeedTheMakerEachConsumedInputTheChecksTheEndAndTheSummary) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  Recording recording;
  ASSERT_TRUE(BeginRecording(&recording, file, "kept.script", 77, "tolvarenk"));
  const std::string start = RecordingStart(77, "tolvarenk");
  EXPECT_EQ(FileText(file), start);  // on disk at once, before any frame
  std::fseek(file, 0, SEEK_END);

  InputState input{};
  EXPECT_TRUE(RecordFrameInput(&recording, 0, input));
  EXPECT_TRUE(RecordCheck(&recording, ScriptCheck{0, 0x0123456789abcdefull}));
  EXPECT_EQ(FileText(file), start + "0 check 0123456789abcdef\n");  // flushed with its frame
  std::fseek(file, 0, SEEK_END);
  InputLeftButtonDown(&input, kButtonLeft, 512, 384);
  EXPECT_TRUE(RecordFrameInput(&recording, 3, input));
  input = InputState{};
  InputKeyDown(&input, kKeySpace);
  InputWheel(&input, -120);
  EXPECT_TRUE(RecordFrameInput(&recording, 9, input));
  const ScriptCheck last{11, 0xfedcba9876543210ull};
  EXPECT_TRUE(EndRecording(&recording, 12, &last, "frames 12 vessels 2 score 0 over 0"));
  EXPECT_EQ(FileText(file), start +
                                "0 check 0123456789abcdef\n"
                                "3 left 512 384\n"
                                "9 key 32\n"
                                "9 wheel -120\n"
                                "11 check fedcba9876543210\n"
                                "12 key 27\n"
                                "# frames 12 vessels 2 score 0 over 0\n");
  std::fclose(file);
}

// A session whose last frame was checked already, or that ran none, ends without another.
TEST(Recording, EndsWithoutACheckWhenNoneIsDue) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  Recording recording;
  ASSERT_TRUE(BeginRecording(&recording, file, "kept.script", 1, "tolvarenk-web"));
  EXPECT_TRUE(EndRecording(&recording, 0, nullptr, "frames 0 vessels 1 score 0 over 0"));
  EXPECT_EQ(FileText(file),
            RecordingStart(1, "tolvarenk-web") + "0 key 27\n# frames 0 vessels 1 score 0 over 0\n");
  std::fclose(file);
}

TEST(Recording, AFileThatCannotBeWrittenFailsAtTheStart) {
  FILE* file = std::fopen("/dev/full", "w");
  ASSERT_NE(file, nullptr);
  Recording recording;
  EXPECT_FALSE(BeginRecording(&recording, file, "/dev/full", 1, "tolvarenk"));
  EXPECT_EQ(recording.error, ENOSPC);
  char text[128];
  DescribeRecordingFault(recording, text, sizeof text);
  EXPECT_STREQ(text, "cannot write recording /dev/full: No space left on device");
  std::fclose(file);
}

// A pipe whose reader has gone: the first write after that fails, and nothing is tried
// again afterwards.
TEST(Recording, AWriteThatFailsLaterIsToldOnceAndStopsTheRecording) {
  std::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  FILE* file = fdopen(ends[1], "w");
  ASSERT_NE(file, nullptr);
  Recording recording;
  ASSERT_TRUE(BeginRecording(&recording, file, "pipe", 1, "tolvarenk"));
  close(ends[0]);
  InputState input{};
  InputKeyDown(&input, kKeySpace);
  EXPECT_FALSE(RecordFrameInput(&recording, 5, input));
  EXPECT_EQ(recording.error, EPIPE);
  EXPECT_TRUE(recording.failed);
  EXPECT_FALSE(RecordFrameInput(&recording, 6, input));
  EXPECT_FALSE(RecordCheck(&recording, ScriptCheck{6, 1}));
  EXPECT_FALSE(EndRecording(&recording, 7, nullptr, "frames 7 vessels 1 score 0 over 0"));
  std::fclose(file);
  std::signal(SIGPIPE, SIG_DFL);
}

// The frames of a short session, each call's text in turn: the places at which a recording
// may be cut are the ends of these.
struct KeptCall {
  int32_t frame;
  std::vector<WindowEvent> events;  // none with frame -1: the start; -2: the end; -3: a check
};

const std::vector<KeptCall> kKeptCalls = {
    {-1, {}}, {3, {LeftPress(512, 384)}},   {9, {KeyPress(kKeySpace), Turn(-120)}},
    {-3, {}}, {15, {RightPress(800, 384)}}, {-2, {}}};

// Plays kKeptCalls into file; false once a call failed.
bool KeepCalls(FILE* file, Recording* recording) {
  for (const KeptCall& call : kKeptCalls) {
    bool written = true;
    if (call.frame == -1) {
      written = BeginRecording(recording, file, "kept.script", 77, "tolvarenk");
    } else if (call.frame == -2) {
      const ScriptCheck last{19, 0xfedcba9876543210ull};
      written = EndRecording(recording, 20, &last, "frames 20 vessels 1 score 0 over 0");
    } else if (call.frame == -3) {
      written = RecordCheck(recording, ScriptCheck{9, 0x0123456789abcdefull});
    } else {
      InputState input{};
      for (const WindowEvent& event : call.events) Deliver(&input, event);
      written = RecordFrameInput(recording, call.frame, input);
    }
    if (!written) return false;
  }
  return true;
}

// A write stopped by the file-size limit (as a full disk stops it) anywhere in the
// recording: the file keeps exactly the calls that were written whole, so it still parses
// and replays up to there. Each limit runs in a child process of its own.
TEST(Recording, AWriteCutShortLeavesTheFileAtItsLastWholeCall) {
  FILE* whole = std::tmpfile();
  ASSERT_NE(whole, nullptr);
  Recording complete;
  ASSERT_TRUE(KeepCalls(whole, &complete));
  const std::string text = FileText(whole);
  std::fclose(whole);
  // Where each call's text ends.
  std::vector<size_t> ends = {0};
  const std::string start = RecordingStart(77, "tolvarenk");
  for (const char* lines : {start.c_str(), "3 left 512 384\n", "9 key 32\n9 wheel -120\n",
                            "9 check 0123456789abcdef\n", "15 right 800 384\n",
                            "19 check fedcba9876543210\n20 key 27\n"
                            "# frames 20 vessels 1 score 0 over 0\n"})
    ends.push_back(ends.back() + std::strlen(lines));
  ASSERT_EQ(text.size(), ends.back()) << text;

  // Inside the first line, and on either side of every call's end.
  std::vector<size_t> limits = {3};
  for (size_t i = 1; i < ends.size(); ++i) {
    limits.push_back(ends[i] - 1);
    limits.push_back(ends[i]);
  }
  for (size_t limit : limits) {
    char path[] = "/tmp/tolvarenk-recording-XXXXXX";
    const int descriptor = mkstemp(path);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{limit, limit};
      setrlimit(RLIMIT_FSIZE, &size);
      FILE* file = std::fopen(path, "w");
      Recording recording;
      const bool all = file != nullptr && KeepCalls(file, &recording);
      _exit(all ? 1 : recording.error == EFBIG ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    FILE* kept = std::fopen(path, "r");
    ASSERT_NE(kept, nullptr);
    const std::string keptText = FileText(kept);
    std::fclose(kept);
    unlink(path);
    size_t expected = 0;
    for (size_t end : ends) {
      if (end <= limit) expected = end;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (limit >= text.size() ? 1 : 0))
        << "limit " << limit << ": status " << status;
    EXPECT_EQ(keptText, text.substr(0, expected)) << "limit " << limit;
  }
}

}  // namespace

}  // namespace tolv
