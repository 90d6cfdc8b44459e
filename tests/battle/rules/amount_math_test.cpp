/*
 * Checks integer arithmetic that must not overflow: 64-bit sums, differences and products that
 * stop at the type's limits, floating point conversions that drop the fraction, and repeated
 * growth by a single precision factor. Each test walks a table of inputs with exact results, and a
 * failing row prints its operands. Many rows sit on or just past a limit, where the plain operator
 * or cast would be undefined behaviour.
 */
#include "battle/rules/amount_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pelmira {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(AmountMath, SumsAndProductsSaturateInsteadOfOverflowing) {
  struct Case {
    int64_t a, b, sum, difference, product;
  };
  // In the last two rows the product just leaves the range: 3074457345618258603 x 3 is
  // 9223372036854775809, two above kMax, and its negative is one below kMin.
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {-7, 2, -5, -9, -14},
      {kMax, 1, kMax, kMax - 1, kMax},
      {kMax - 10, 300, kMax, kMax - 310, kMax},
      {kMin, -1, kMin, kMin + 1, kMax},
      {kMin, 1, kMin + 1, kMin, kMin},
      {kMax, -1, kMax - 1, kMax, -kMax},
      {0, kMin, kMin, kMax, 0},
      {3074457345618258603, 3, 3074457345618258606, 3074457345618258600, kMax},
      {-3074457345618258603, 3, -3074457345618258600, -3074457345618258606, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(saturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(saturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

TEST(AmountMath, FloatTruncationGoesTowardZeroAndSaturates) {
  struct Case {
    float value;
    int64_t expected;
  };
  // No float equals kMax: the nearest is 0x1p63f, one above it, so that value must already
  // saturate while -0x1p63f converts exactly.
  const Case cases[] = {
      {2.9f, 2},        {-2.9f, -2},   {0x1p62f, int64_t{1} << 62},
      {-0x1p63f, kMin},  // exactly representable
      {0x1p63f, kMax},  {1e30f, kMax}, {-1e30f, kMin},
      {INFINITY, kMax}, {NAN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(truncateToInt64(c.value), c.expected) << c.value;
}

TEST(AmountMath, DoubleTruncationGoesTowardZeroAndSaturates) {
  struct Case64 {
    double value;
    int64_t expected;
  };
  for (const Case64& c : {Case64{49.5, 49}, Case64{-0.5, 0}, Case64{9.2e18, 9200000000000000000},
                          Case64{1e19, kMax}, Case64{-1e19, kMin}, Case64{NAN, 0}}) {
    EXPECT_EQ(truncateToInt64(c.value), c.expected) << c.value;
  }
  struct Case32 {
    double value;
    int32_t expected;
  };
  // 2147483647.9 still truncates into range; 2147483648.0 is the first whole value that clamps.
  for (const Case32& c :
       {Case32{324.9, 324}, Case32{2147483647.9, 2147483647}, Case32{2147483648.0, 2147483647},
        Case32{-2147483648.9, -2147483647 - 1}, Case32{-1e20, -2147483647 - 1}, Case32{NAN, 0}}) {
    EXPECT_EQ(truncateToInt32(c.value), c.expected) << c.value;
  }
}

// A finite double must stay finite, but an infinity passes through unchanged. NaN equals nothing,
// hence isnan.
TEST(AmountMath, NarrowingToFloatClampsFiniteValuesOutOfRange) {
  EXPECT_EQ(toFloat(3600.0), 3600.0f);
  EXPECT_EQ(toFloat(1e300), FLT_MAX);
  EXPECT_EQ(toFloat(-1e300), -FLT_MAX);
  EXPECT_EQ(toFloat(INFINITY), INFINITY);
  EXPECT_TRUE(std::isnan(toFloat(NAN)));
}

// The fraction is lost at each step, so 6 x 1.15 = 6.9 falls back to 6 for good. The billion-step
// rows finish quickly only if growth ends once a step changes nothing.
TEST(AmountMath, StepwiseGrowthTruncatesAfterEverySinglePrecisionStep) {
  struct Case {
    int64_t value;
    float factor;
    int64_t steps;
    int64_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {3000, 1.9f, 0, 3000},
      {3000, 1.9f, 1, 5700},
      {3000, 1.9f, 2, 10830},
      {1500, 1.3f, 1, 1949},           // 1.3f lies just below 1.3
      {100, 1.15f, -3, 100},
      {6, 1.15f, 1000000000, 6},       // a value that a step keeps stays so
      {100, 1.15f, 1000000000, kMax},  // saturates, then stays
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(growStepwise(c.value, c.factor, c.steps), c.expected) << c.value << " x" << c.steps;
  }
}

}  // namespace
}  // namespace pelmira
