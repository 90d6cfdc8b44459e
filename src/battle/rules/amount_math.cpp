/*
 * Keeps amounts in range by testing for overflow before a result is used and putting the nearest
 * limit in its place. The growth loop builds on the float truncation, so a long run of steps ends
 * at the limit instead of wrapping.
 */
#include "battle/rules/amount_math.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace pelmira {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

}  // namespace

int64_t saturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the sign of b alone tells which
  // limit was passed.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMax : kMin;
  return sum;
}

int64_t saturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kMax : kMin;
  return difference;
}

int64_t saturatingMul(int64_t a, int64_t b) {
  int64_t product = 0;
  // A zero operand cannot overflow, so comparing the signs is enough here.
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? kMax : kMin;
  return product;
}

int64_t truncateToInt64(float value) {
  if (std::isnan(value)) return 0;
  // The bound is 2^63 because kMax has no exact float form. The lower limit, -2^63, is exact and
  // converts as it is, hence the strict comparison below.
  if (value >= 0x1p63f) return kMax;
  if (value < -0x1p63f) return kMin;
  return static_cast<int64_t>(value);
}

int64_t truncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 0x1p63) return kMax;
  if (value < -0x1p63) return kMin;
  return static_cast<int64_t>(value);
}

int32_t truncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  // A value such as -2147483648.5 still truncates to the lowest int32, so clamping starts one
  // whole number further down.
  if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

float toFloat(double value) {
  if (value > FLT_MAX && value != INFINITY) return FLT_MAX;
  if (value < -FLT_MAX && value != -INFINITY) return -FLT_MAX;
  return static_cast<float>(value);
}

int64_t growStepwise(int64_t value, float factor, int64_t steps) {
  for (int64_t i = 0; i < steps; ++i) {
    // Truncation at every step makes small values stick: 10 x 1.15 gives 11, but 6 x 1.15 = 6.9
    // gives 6 again.
    const int64_t next = truncateToInt64(static_cast<float>(value) * factor);
    // A value that a step leaves unchanged stays so for every later step (small values, 0, the
    // saturated limits); stopping here gives the same result without looping over a huge level.
    if (next == value) break;
    value = next;
  }
  return value;
}

}  // namespace pelmira
