/*
 * Checks a process-wide random source that hands out scripted raw values first and then falls
 * through to libc's generator. Its uniform draw scales a raw value into 0 to 1, both ends
 * included.
 */
#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace pelmira {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  // Script and seed are static state, so a leftover script would feed the next test.
  void SetUp() override { Random::reset(); }
  void TearDown() override { Random::reset(); }
};

TEST_F(RandomTest, UniformConvertsToSinglePrecisionBeforeScaling) {
  struct Case {
    long raw;
    float expected;
  };
  const Case cases[] = {
      {0, 0.0f},          {1, 0x1p-31f},
      {1L << 30, 0.5f},   {2147483583, 1.0f - 0x1p-24f},  // still below the rounding midpoint
      {2147483584, 1.0f},                                 // midpoint rounds to even: 2^31
      {2147483647, 1.0f},
  };
  // Just below 2^31 floats lie 128 apart. 2147483583 is 65 short of 2^31, so it rounds down to
  // 2^31 - 128 and scales to 1 - 2^-24; 2147483584 is 64 short, a tie.
  for (const Case& c : cases) {
    Random::script({c.raw});
    EXPECT_EQ(Random::uniform(), c.expected) << "raw " << c.raw;
  }
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenLibc) {
  ::srandom(42);
  // Both draws come before Random::seed(42), which must restart the same libc sequence.
  const long first = ::random();
  const long second = ::random();

  Random::seed(42);
  Random::script({5, 7});
  EXPECT_EQ(Random::scriptedLeft(), 2u);
  EXPECT_EQ(Random::random(), 5);
  EXPECT_EQ(Random::random(), 7);
  EXPECT_EQ(Random::scriptedLeft(), 0u);
  EXPECT_EQ(Random::random(), first);
  EXPECT_EQ(Random::random(), second);
}

TEST_F(RandomTest, SeedingKeepsTheScriptAndRepeatsLibc) {
  Random::script({9});
  Random::seed(7);
  EXPECT_EQ(Random::random(), 9);
  const long a = Random::random();
  Random::seed(7);
  EXPECT_EQ(Random::random(), a);
}

TEST_F(RandomTest, RejectsRawValuesOutsideTheRangeOfRandom) {
  // The valid 1 comes before the bad value, so the whole list must be checked before anything is
  // queued.
  EXPECT_THROW(Random::script({1, -1}), std::out_of_range);
  EXPECT_THROW(Random::script({Random::kMaxRaw + 1}), std::out_of_range);
  EXPECT_EQ(Random::scriptedLeft(), 0u);  // nothing of a refused script is queued
}

TEST_F(RandomTest, ResetDropsTheScript) {
  Random::script({1, 2, 3});
  Random::reset();
  EXPECT_EQ(Random::scriptedLeft(), 0u);
}

TEST_F(RandomTest, LibcDrawsStayInTheUnitInterval) {
  Random::seed(1);
  for (int i = 0; i < 10000; ++i) {
    const float u = Random::uniform();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

}  // namespace
}  // namespace pelmira
