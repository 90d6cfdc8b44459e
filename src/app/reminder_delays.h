// When the two background reminders fire, in seconds from now.
#pragma once

#include <cstdint>

namespace pelmira::reminder_delays {

// One more hit wins: the enemy's remaining hit points at `sec_damage` (above 0) a second, in
// whole seconds (64-bit division, toward zero).
double oneMoreHit(int64_t enemy_hp, int64_t sec_damage);

// The acceleration stock is full: what is left of the current refill period (`feaver_time`
// minutes, `elapsed` seconds of it gone) plus the 4 - `ferver_cnt` whole periods after it. The
// products are 64-bit integers; the sum is taken in single precision as the game always has.
double stockFull(int ferver_cnt, int feaver_time, double elapsed);

}  // namespace pelmira::reminder_delays
