// Arithmetic on amounts (coins, damage, hit points: signed 64-bit) that never overflows: sums and
// products saturate at the int64 limits, and float/double truncations toward zero saturate instead
// of being undefined for values out of range. NaN truncates to 0.
#pragma once

#include <cstdint>

namespace pelmira {

int64_t saturatingAdd(int64_t a, int64_t b);
int64_t saturatingSub(int64_t a, int64_t b);
int64_t saturatingMul(int64_t a, int64_t b);

// Truncation toward zero, saturating at the limits of the target width.
int64_t truncateToInt64(float value);
int64_t truncateToInt64(double value);
int32_t truncateToInt32(double value);

// A double narrowed to single precision; finite values beyond the float range become +-FLT_MAX
// (converting them is undefined), everything else rounds to nearest as usual.
float toFloat(double value);

// Stepwise growth: `steps` times, value -> (value in single precision * factor, single precision),
// truncated toward zero. No step for steps <= 0.
int64_t growStepwise(int64_t value, float factor, int64_t steps);

}  // namespace pelmira
