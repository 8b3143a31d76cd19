/*
 * Checks the table-driven random source: a fixed byte table, Seed, which turns a number into a
 * position in it, and Next, which reads two bytes there, scales them to a range and moves on. The
 * position is the whole state of a Random, so equal positions give equal sequences, and copying
 * the struct copies the sequence still to come.
 */
#include "game/random.h"

#include <gtest/gtest.h>

#include <array>

namespace tolv {

namespace {

TEST(RandomBytesTest, TableIsTheFixedStream) {
  const uint8_t start[] = {0xAF, 0xCD, 0x1D, 0x7B, 0x39, 0xA8, 0x20, 0xE2, 0xF4, 0x65, 0xB9, 0xA1};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(RandomBytes[i], start[i]) << "byte " << i;
  }
  EXPECT_EQ(RandomBytes[kRandomBytesSize - 1], 0xB6);
}

// 32768 bytes spread over 256 values make 128 of each on average; the limits are half and one and
// a half times that.
TEST(RandomBytesTest, EveryByteValueOccursAboutEquallyOften) {
  std::array<int, 256> seen{};
  for (uint8_t byte : RandomBytes) {
    ++seen[byte];
  }
  for (int value = 0; value < 256; ++value) {
    EXPECT_GT(seen[value], 64) << value;
    EXPECT_LT(seen[value], 192) << value;
  }
}

struct SeedCase {
  int32_t seed;
  int32_t pos;
};

class SeedTest : public testing::TestWithParam<SeedCase> {};

TEST_P(SeedTest, SeedLandsOnATablePosition) {
  // Starts at an impossible position, so a Seed that stored nothing would show.
  Random random{-5};
  Seed(&random, GetParam().seed);
  EXPECT_EQ(random.pos, GetParam().pos);
}

// The position is the seed modulo 32768, brought into range from below for negative seeds: 70000 -
// 65536 = 4464, and -32769 + 65536 = 32767.
INSTANTIATE_TEST_SUITE_P(Seeds, SeedTest,
                         testing::Values(SeedCase{0, 0}, SeedCase{12345, 12345},
                                         SeedCase{32767, 32767}, SeedCase{32768, 0},
                                         SeedCase{70000, 4464}, SeedCase{2147483647, 32767},
                                         SeedCase{-1, 32767}, SeedCase{-32769, 32767}));

TEST(NextTest, ReadsTheHighByteFirstAndWrapsAtTheEnd) {
  Random random;
  Seed(&random, kRandomBytesSize - 1);
  const int32_t expected = RandomBytes[kRandomBytesSize - 1] * 256 + RandomBytes[0];
  EXPECT_EQ(Next(&random, 65536), expected);
  EXPECT_EQ(random.pos, 1);
}

TEST(NextTest, RangesScaleTheTwoBytes) {
  for (int32_t pos : {0, 1, 100, 20000, 32766}) {
    SCOPED_TRACE(pos);
    const uint8_t high = RandomBytes[pos];
    const uint8_t low = RandomBytes[pos + 1];
    // The result is (two bytes * range) >> 16. At position 0 the bytes 0xAF and 0xCD make 45005,
    // which gives 1 for range 2, 175 for range 256 and 45005 * 168 / 65536 = 115 for range 168.
    struct RangeCase {
      int32_t range;
      int32_t value;
    } cases[] = {{1, 0},
                 {2, high >> 7},
                 {256, high},
                 {65536, high * 256 + low},
                 {168, ((high * 256 + low) * 168) >> 16}};
    for (const RangeCase& c : cases) {
      Random random{pos};
      EXPECT_EQ(Next(&random, c.range), c.value) << "range " << c.range;
      EXPECT_EQ(random.pos, (pos + 2) % kRandomBytesSize);
    }
  }
}

TEST(NextTest, ResultStaysBelowTheRange) {
  Random random{0};
  // 65536 draws of two bytes go through the table four times, with ranges from 2 to 168.
  for (int i = 0; i < 2 * kRandomBytesSize; ++i) {
    const int32_t range = 2 + i % 167;
    const int32_t value = Next(&random, range);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, range);
  }
  EXPECT_EQ(random.pos, 0);  // whole cycles of the table later
}

TEST(NextTest, SamePositionGivesTheSameSequence) {
  Random a{777};
  Random b = a;
  const int32_t ranges[] = {3, 6, 256, 2, 158, 2, 168};
  for (int round = 0; round < 100; ++round) {
    for (int32_t range : ranges) {
      ASSERT_EQ(Next(&a, range), Next(&b, range));
    }
  }
  // Starting one byte apart pairs the bytes differently, so at least one of ten draws has to
  // differ.
  Random c{778};
  Random d{777};
  bool differs = false;
  for (int i = 0; i < 10; ++i) {
    differs = differs || Next(&c, 65536) != Next(&d, 65536);
  }
  EXPECT_TRUE(differs);
}

}  // namespace

}  // namespace tolv
