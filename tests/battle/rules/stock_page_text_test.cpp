#include "battle/rules/stock_page_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace pelmira {
namespace {

TEST(StockPageText, ShowsTheStockAndTheMinutesToTheNextOrTheFullStock) {
  struct Case {
    int32_t stock;
    StockPeriods p;
    int32_t feaver_time;
    const char* count;
    const char* next;
  };
  const Case cases[] = {
      {3, {12, 0}, 30, "加速力量数:3", "离下次加速力量剩余:18分"},  // 12 min 30 s into the period
      {3, {13, 0}, 30, "加速力量数:3", "离下次加速力量剩余:17分"},
      {0, {0, 0}, 30, "加速力量数:0", "离下次加速力量剩余:30分"},  // just reset
      {0, {0, 0}, 28, "加速力量数:0", "离下次加速力量剩余:28分"},
      {4, {29, 0}, 30, "加速力量数:4", "离下次加速力量剩余:1分"},
      {5, {3, 0}, 30, "加速力量数:5", "加速力量最大数"},
      {4, {31, 1}, 30, "加速力量数:5", "加速力量最大数"},  // a period not yet refilled counts
      // Periods not yet refilled, as the refill will leave them: the stock gains them up to 5, and
      // the minutes are those left of the period now running.
      {2, {75, 2}, 30, "加速力量数:4", "离下次加速力量剩余:15分"},
      {1, {95, 3}, 30, "加速力量数:4", "离下次加速力量剩余:25分"},
      {0, {60, 2}, 30, "加速力量数:2", "离下次加速力量剩余:30分"},
      {5, {100, 3}, 30, "加速力量数:5", "加速力量最大数"},
      {5, {31, 1}, 30, "加速力量数:5", "加速力量最大数"},
      {5, {120, 4}, 30, "加速力量数:5", "加速力量最大数"},  // two hours away with a full stock
      // The 5-minute item bought 29 min 15 s into a 30-minute period: 4 minutes into the next one.
      {2, {29, 1}, 25, "加速力量数:3", "离下次加速力量剩余:21分"},
      {3, {-60, 0}, 30, "加速力量数:3", "离下次加速力量剩余:90分"},  // the period starts an hour ahead
      {-2, {0, 0}, 30, "加速力量数:-2", "离下次加速力量剩余:30分"},
      {std::numeric_limits<int32_t>::max(), {0, 0}, 30, "加速力量数:5", "加速力量最大数"},
      {0, {std::numeric_limits<int32_t>::min(), 0}, 30, "加速力量数:0", "离下次加速力量剩余:2147483678分"},
      {0, {std::numeric_limits<int32_t>::max(), 71582788}, 30, "加速力量数:5", "加速力量最大数"},
  };
  for (const Case& c : cases) {
    const StockPageText t = stockPageText(c.stock, c.p, c.feaver_time);
    EXPECT_EQ(t.count, c.count) << c.stock << ", m " << c.p.m;
    EXPECT_EQ(t.next, c.next) << c.stock << ", m " << c.p.m;
  }
}

}  // namespace
}  // namespace pelmira
