/*
 * Checks text printed before a log exists: between HoldDebugText and ReleaseHeldDebugText it is
 * kept, up to a fixed capacity, then handed to the given sink in print order. Collect joins what
 * arrives into one string to compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/log_file.h"
#include "shape/debug_log.h"

namespace tolv {
namespace {

void Collect(const char* text, void* context) {
  *static_cast<std::string*>(context) += text;
}

class HeldLog : public ::testing::Test {
 protected:
  // The held text and the sink outlive a test, so both are cleared for the next one.
  void TearDown() override {
    ReleaseHeldDebugText(DiscardDebugText, nullptr);
    SetDebugSink(nullptr, nullptr);
  }
};

TEST_F(HeldLog, WhatComesBeforeTheLogLeadsItInOrder) {
  HoldDebugText();
  DebugPrint("present: %s\n", "first");
  DebugPrint("second\n");
  std::string log;
  ReleaseHeldDebugText(Collect, &log);
  EXPECT_FALSE(HoldingDebugText());
  EXPECT_EQ(log, "present: first\nsecond\n");
  // Released once: a second release hands nothing over.
  ReleaseHeldDebugText(Collect, &log);
  EXPECT_EQ(log, "present: first\nsecond\n");
}

TEST_F(HeldLog, TextPastTheCapacityIsCutAndSaidSo) {
  HoldDebugText();
  std::string printed;
  // Lines of 1002 or 1003 characters, 20050 in all, must exceed kHeldLogCapacity; the cut may fall
  // inside a line.
  for (int i = 0; i < 20; ++i) {
    const std::string line = std::to_string(i) + std::string(1000, 'x') + "\n";
    DebugPrint("%s", line.c_str());
    printed += line;
  }
  std::string log;
  ReleaseHeldDebugText(Collect, &log);
  EXPECT_EQ(log, printed.substr(0, kHeldLogCapacity) +
                     "(the log's start was longer than could be held; the rest is lost)\n");
}

TEST_F(HeldLog, HoldingAgainStartsEmpty) {
  HoldDebugText();
  DebugPrint("from an earlier start\n");
  HoldDebugText();
  DebugPrint("this start\n");
  std::string log;
  ReleaseHeldDebugText(Collect, &log);
  EXPECT_EQ(log, "this start\n");
}

}  // namespace
}  // namespace tolv
