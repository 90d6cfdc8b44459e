#include "app/reminder_delays.h"

namespace pelmira::reminder_delays {

double oneMoreHit(int64_t enemy_hp, int64_t sec_damage) {
  return static_cast<double>(enemy_hp / sec_damage);
}

double stockFull(int ferver_cnt, int feaver_time, double elapsed) {
  // 64 bits: a stock far below 0 (a clock set back) would overflow 32-bit products.
  const int64_t period = int64_t{feaver_time} * 60;
  const int64_t periodsAfter = (4 - int64_t{ferver_cnt}) * int64_t{feaver_time} * 60;
  const float a = static_cast<float>(period);
  const float b = static_cast<float>(periodsAfter);
  const float e = static_cast<float>(elapsed);
  const float leftOfThisPeriod = a - e;
  const float total = leftOfThisPeriod + b;
  return static_cast<double>(total);
}

}  // namespace pelmira::reminder_delays
