// The two live texts of the acceleration-time page: the stock with the periods passed since the
// last refill, and the minutes to the next stock or the full-stock text. Pure functions.
#pragma once

#include <cstdint>
#include <string>

#include "battle/rules/stock_refill.h"

namespace pelmira {

struct StockPageText {
  std::string count;  // "加速力量数:%d"
  std::string next;   // "离下次加速力量剩余:%d分", or "加速力量最大数" at a full stock
};

// The texts for a stock of `ferver_cnt` and the periods `p` since its period's start. The count
// adds the periods not yet refilled without capping them; the minutes left are `feaver_time` - m.
StockPageText stockPageText(int32_t ferver_cnt, StockPeriods p, int32_t feaver_time);

}  // namespace pelmira
