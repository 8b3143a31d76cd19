/*
 * Routes DebugPrint to a callback that collects the text in a string, then checks formatting, the
 * length limit and the two special sinks: null, which means standard error, and discard.
 */
#include "shape/debug_log.h"

#include <gtest/gtest.h>

#include <string>

namespace tolv {

namespace {

void Append(const char* text, void* context) {
  static_cast<std::string*>(context)->append(text);
}

class DebugLogTest : public testing::Test {
 protected:
  // The sink would otherwise keep a pointer to captured after the fixture is destroyed.
  void TearDown() override { SetDebugSink(nullptr, nullptr); }
  std::string captured;
};

TEST_F(DebugLogTest, FormatsByPrintfRulesAndAddsNothing) {
  SetDebugSink(Append, &captured);
  DebugPrint("add(org) nVertex %d, nVertexW %d", 4, 12);
  DebugPrint(", nAreaVertex %d\n", 2);
  DebugPrint("%s(%fKbytes)\n", "x", 168.1015625);
  // The value lies exactly halfway between two six-digit decimals and rounds to the even digit, 2.
  EXPECT_EQ(captured, "add(org) nVertex 4, nVertexW 12, nAreaVertex 2\nx(168.101562Kbytes)\n");
}

TEST_F(DebugLogTest, OverLongTextIsCutToTheBuffer) {
  SetDebugSink(Append, &captured);
  const std::string longText(5000, 'q');
  DebugPrint("%s!", longText.c_str());
  // 4095 characters and a terminator fill 4096 bytes, so the exclamation mark is lost too.
  EXPECT_EQ(captured, std::string(4095, 'q'));
}

TEST_F(DebugLogTest, NullSinkRestoresStandardError) {
  SetDebugSink(Append, &captured);
  SetDebugSink(nullptr, &captured);
  testing::internal::CaptureStderr();
  DebugPrint("game init\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "game init\n");
  EXPECT_EQ(captured, "");
}

TEST_F(DebugLogTest, DiscardSinkDropsEverything) {
  SetDebugSink(DiscardDebugText, nullptr);
  testing::internal::CaptureStderr();
  DebugPrint("del(org) nVertex %d, nVertexW %d\n", 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace

}  // namespace tolv
