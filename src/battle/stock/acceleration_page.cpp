// The acceleration-time page's part of the stock: the live text of its first row and the reset.
#include "battle/rules/stock_page_text.h"
#include "battle/rules/stock_refill.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/sprite.h"
#include "platform/system/clock.h"
#include "progress/progress.h"

namespace pelmira {

StockPageText Acceleration::pageText() const {
  const double now = Clock::shared().wallClock();
  // The same periods as the refill, without refilling: a missing date counts as now.
  const StockPeriods p = stockPeriods(now - progress_.ferver_date().value_or(now), progress_.feaver_time());
  return stockPageText(progress_.ferver_cnt(), p, progress_.feaver_time());
}

void Acceleration::kskTimeReset() {
  progress_.resetStock(Clock::shared().wallClock());
  for (Sprite* icon : sp_ferver) icon->setVisible(false);
}

}  // namespace pelmira
