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

// The texts for a stock of `ferver_cnt` and the periods `p` since its period's start, as the next
// refill will make them: the count adds the periods not yet refilled, up to a full stock, and the
// minutes left are those of the period now running, `feaver_time` less the minutes into it
// (m modulo `feaver_time` once whole periods have passed).
StockPageText stockPageText(int32_t ferver_cnt, StockPeriods p, int32_t feaver_time);

}  // namespace pelmira
