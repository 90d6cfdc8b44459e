// The acceleration-time page's part of the stock: the live text of its first row and the reset.
#include "battle/hits/hits.h"
#include "battle/rules/stock_page_text.h"
#include "battle/rules/stock_refill.h"
#include "battle/shop/menus.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/system/clock.h"
#include "progress/progress.h"

namespace pelmira {

void Acceleration::showKskTime() {
  const double now = Clock::shared().wallClock();
  // The same periods as the refill, without refilling: a missing date counts as now.
  const StockPeriods p = stockPeriods(now - progress_.ferver_date().value_or(now), progress_.feaver_time());
  const StockPageText text = stockPageText(progress_.ferver_cnt(), p, progress_.feaver_time());
  menus_.lbl_syouhinmei[0]->setString(text.count);
  menus_.lbl_sec[0]->setString(text.next);
}

void Acceleration::kskTimeReset() {
  hits_.showComment("游戏内时间更新了");
  progress_.resetStock(Clock::shared().wallClock());
  for (Sprite* icon : sp_ferver) icon->setVisible(false);
  showKskTime();
}

}  // namespace pelmira
