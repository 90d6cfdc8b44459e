#include "battle/rules/stock_page_text.h"

#include <cstdio>

namespace pelmira {

StockPageText stockPageText(int32_t ferver_cnt, StockPeriods p, int32_t feaver_time) {
  // In 64 bits: neither the sum nor the difference may wrap for a stored stock far out of range.
  const long long count = static_cast<long long>(ferver_cnt) + p.n;
  const long long minutesLeft = static_cast<long long>(feaver_time) - p.m;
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
