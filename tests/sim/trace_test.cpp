/*
 * Pins the exact text of the trace writer's output and ties the state hash to it. The fixture sets
 * a session and two vessels by hand, and Traced runs two frames through a writer into a memory
 * stream. The tests compare that text with a literal, with the text from another buffer size and
 * with what StateHash returns. The vessels are static, so what one test leaves in them is there
 * for the next unless SetUp puts it back.
 */
#include "session/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/vessel.h"

namespace tolv {

namespace {

// Two vessels' worth of hand-set state, enough to pin down every field of a trace line.
class Trace : public ::testing::Test {
 protected:
  void SetUp() override {
    session.vessels = slots;
    session.vesselCount = 2;
    session.scoreSum = 12;
    session.gameOverLatch = true;
    session.paused = false;
    session.transitionStep = 3;
    session.panelWidth = 506.4f;
    session.panelX[0] = 4.0f;
    session.panelX[1] = 1.0f / 3.0f;
    GameVessel& v = slots[0];
    v.frame = 40;
    v.score = 5;
    v.gameOver = 1;
    v.spawnWait = -2;
    v.random.pos = 32767;
    v.playerIndex = 2;
    v.nAreaVertex = 6;
    v.nVertex = 15;
    v.nVertexW = 19;
    for (int i = 0; i < kMaxRocks; ++i) v.rock[i].state = kStateFree;
    Rock& shot = v.rock[7];
    shot = Rock{};
    shot.state = kStateInPlay;
    shot.index = 7;
    shot.x = 96.0f;
    shot.y = 0.1f;
    // These values exercise the float format. -0.0f must keep its sign, and 123456789.0f is stored
    // as the nearest float, which prints as 123456792.
    shot.angle = -3.14159274f;
    shot.vx = 1e-10f;
    shot.vy = -0.0f;
    shot.vAngle = 123456789.0f;
    shot.fade = 2.0f;
    v.tag[7].kind = KindShot;
    Rock& wall = v.rock[0];
    wall = Rock{};
    wall.state = kStateInPlay;
    v.tag[0].kind = 0;
    // Rocks that FillSecondVessel put in play in an earlier test would otherwise still be traced
    // here, and the literal expects an empty list.
    for (int i = 0; i < kMaxRocks; ++i) slots[1].rock[i].state = kStateFree;
  }

  std::string Traced(size_t bufferSize) {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    std::vector<char> buffer(bufferSize);
    TraceWriter writer;
    BeginTrace(&writer, out, buffer.data(), buffer.size());
    TraceFrame(&writer, &session, 9);
    TraceFrame(&writer, &session, 10);
    EXPECT_TRUE(FlushTrace(&writer));
    // The memory stream settles text and size only on a flush or close, so the close comes before
    // they are read. The buffer outlives the stream and is freed here.
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
  }

  // Many rocks in play, so that a line is several times the smallest buffer.
  void FillSecondVessel() {
    for (int i = 8; i < kMaxRocks; ++i) {
      slots[1].rock[i] = slots[0].rock[7];
      // The copied rock carries index 7, so each copy gets the index of its own slot.
      slots[1].rock[i].index = i;
      slots[1].rock[i].x = static_cast<float>(i) / 7.0f;
    }
  }

  // Static storage starts zeroed, which the zeros expected for the second vessel rely on.
  static GameVessel slots[2];
  SessionState session{};
};

GameVessel Trace::slots[2];

TEST_F(Trace, WritesOneCompactLinePerFrameWithRoundTripFloats) {
  const std::string line =
      "{\"f\":9,\"count\":2,\"sum\":12,\"over\":1,\"paused\":0,\"step\":3,\"width\":506.399994,"
      "\"px\":[4,0.333333343],\"v\":["
      "{\"frame\":40,\"score\":5,\"gameOver\":1,\"spawnWait\":-2,\"pos\":32767,\"player\":2,"
      "\"pools\":[6,15,19],\"rocks\":[[0,0,0,0,0,0,0,0,0],"
      "[7,4,96,0.100000001,-3.14159274,1.00000001e-10,-0,123456792,2]]},"
      "{\"frame\":0,\"score\":0,\"gameOver\":0,\"spawnWait\":0,\"pos\":0,\"player\":0,"
      "\"pools\":[0,0,0],\"rocks\":[]}]}\n";
  std::string second = line;
  // The two lines differ only in the frame number, which ends the first six characters.
  second.replace(0, 6, "{\"f\":10");
  EXPECT_EQ(Traced(size_t{1} << 16), line + second);
}

TEST_F(Trace, SmallBufferWritesTheSameBytes) {
  FillSecondVessel();
  const std::string expected = Traced(size_t{1} << 20);
  ASSERT_GT(expected.size(), 4 * kTraceMinBuffer);
  EXPECT_EQ(Traced(kTraceMinBuffer), expected);
}

TEST(HashBytes, IsSixtyFourBitFnv1a) {
  EXPECT_EQ(HashBytes(kHashStart, "", 0), 0xcbf29ce484222325ull);
  EXPECT_EQ(HashBytes(kHashStart, "a", 1), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(HashBytes(kHashStart, "foobar", 6), 0x85944171f73967e8ull);
  // Continued in pieces, the same as at once.
  EXPECT_EQ(HashBytes(HashBytes(kHashStart, "foo", 3), "bar", 3), 0x85944171f73967e8ull);
}

// A check line's hash is the hash of the runner's trace line of that frame, however long
// the line is against the writer's buffer, and one bit of one rock changes it.
TEST_F(Trace, StateHashIsTheHashOfTheFramesTraceLine) {
  FillSecondVessel();
  const std::string lines = Traced(size_t{1} << 20);
  // The + 1 keeps the newline, which the hash covers too.
  const std::string frame9 = lines.substr(0, lines.find('\n') + 1);
  ASSERT_GT(frame9.size(), 2 * kTraceMinBuffer);
  const uint64_t hash = StateHash(&session, 9);
  EXPECT_EQ(hash, HashBytes(kHashStart, frame9.data(), frame9.size()));
  EXPECT_NE(StateHash(&session, 10), hash);
  // Moves the value to the next float up. Nine significant digits tell neighbouring floats apart,
  // so the traced text changes as well.
  slots[1].rock[100].vx = std::nextafter(slots[1].rock[100].vx, 1.0f);
  EXPECT_NE(StateHash(&session, 9), hash);
}

TEST_F(Trace, FlushReportsAFailedStream) {
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // Unbuffered, a write reaches the device and fails at once instead of waiting in the stream
  // until fclose.
  std::setvbuf(full, nullptr, _IONBF, 0);
  char buffer[kTraceMinBuffer];
  TraceWriter writer;
  BeginTrace(&writer, full, buffer, sizeof buffer);
  TraceFrame(&writer, &session, 0);
  EXPECT_FALSE(FlushTrace(&writer));
  std::fclose(full);
}

}  // namespace

}  // namespace tolv
