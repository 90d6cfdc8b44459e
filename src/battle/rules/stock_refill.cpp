/*
 * Turns elapsed seconds into whole minutes and periods, then adds those periods to the stock.
 * refillStock takes its counts from stockPeriods and asks for a write when the date was missing or
 * at least one period has passed.
 */
#include "battle/rules/stock_refill.h"

#include <algorithm>

#include "battle/rules/amount_math.h"

namespace pelmira {

StockPeriods stockPeriods(double elapsed, int32_t feaver_time) {
  StockPeriods p;
  p.m = truncateToInt32(static_cast<double>(toFloat(elapsed) / 60.0f));
  p.n = feaver_time > 0 ? std::max(p.m / feaver_time, 0) : 0;
  return p;
}

StockRefill refillStock(int32_t ferver_cnt, std::optional<double> ferver_date, double now,
                        int32_t feaver_time) {
  if (!ferver_date) return {std::min(ferver_cnt, kFullStock), now, true};
  const StockPeriods p = stockPeriods(now - *ferver_date, feaver_time);
  StockRefill r;
  // In 64 bits: a stock and many periods can pass the 32-bit limit before the cap.
  r.ferver_cnt = static_cast<int32_t>(std::min<int64_t>(int64_t{ferver_cnt} + p.n, kFullStock));
  r.ferver_date = *ferver_date;
  if (p.n >= 1) {
    // With 30-minute periods and m = 65, n is 2 and the new start is now less 5 minutes. n >= 1
    // also means feaver_time is above 0, so the remainder has a valid divisor.
    r.ferver_date = now - 60.0 * static_cast<double>(p.m % feaver_time);
    r.write = true;
  }
  return r;
}

}  // namespace pelmira
