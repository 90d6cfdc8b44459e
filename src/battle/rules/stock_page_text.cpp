#include "battle/rules/stock_page_text.h"

#include <algorithm>
#include <cstdio>

namespace pelmira {

StockPageText stockPageText(int32_t ferver_cnt, StockPeriods p, int32_t feaver_time) {
  // In 64 bits: neither the sum nor the difference may wrap for a stored stock far out of range.
  const long long count = std::min<long long>(static_cast<long long>(ferver_cnt) + p.n, kFullStock);
  // Whole periods passed (n >= 1 needs a period of at least a minute) leave m mod feaver_time
  // minutes of the period now running; before that, m itself (negative while the start lies ahead).
  const long long minutesIn = p.n > 0 ? p.m % feaver_time : p.m;
  const long long minutesLeft = static_cast<long long>(feaver_time) - minutesIn;
  char text[64];
  StockPageText t;
  std::snprintf(text, sizeof text, "加速力量数:%lld", count);
  t.count = text;
  if (count < kFullStock) {
    std::snprintf(text, sizeof text, "离下次加速力量剩余:%lld分", minutesLeft);
    t.next = text;
  } else {
    t.next = "加速力量最大数";
  }
  return t;
}

}  // namespace pelmira
