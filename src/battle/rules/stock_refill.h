// The acceleration stock's arithmetic over real time, without nodes or the store: how many refill
// periods have passed since the period's start, and what a refill makes of the stock and its date.
// Dates are seconds since the epoch; periods are whole minutes. Pure functions.
#pragma once

#include <cstdint>
#include <optional>

namespace pelmira {

inline constexpr int32_t kFullStock = 5;

struct StockPeriods {
  int32_t m = 0;  // whole minutes since the period's start (negative while the start lies ahead)
  int32_t n = 0;  // whole periods of `feaver_time` minutes in m; never below 0
};

// The minutes and periods `elapsed` seconds after the period's start. The seconds are narrowed to
// single precision and divided by 60 in single precision before truncating. A start that lies
// ahead of now (a clock set back) counts no period, so the stock is never lowered by it; a period
// shorter than one minute counts none either.
StockPeriods stockPeriods(double elapsed, int32_t feaver_time);

struct StockRefill {
  int32_t ferver_cnt = 0;
  double ferver_date = 0.0;
  bool write = false;  // both keys must be written and the store synchronized
};

// One refill at `now`: the periods passed are added to the stock, up to 5, and the period's start
// moves to now less the minutes already run toward the next stock. Periods that pass while the
// stock is full are used up. A missing start begins the period now and is written. A start ahead
// of now is kept, so the refill goes on once the clock passes it.
StockRefill refillStock(int32_t ferver_cnt, std::optional<double> ferver_date, double now,
                        int32_t feaver_time);

}  // namespace pelmira
