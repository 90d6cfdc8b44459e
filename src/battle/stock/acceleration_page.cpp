// The acceleration-time page's part of the stock: the live text of its first row and the reset.
#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "battle/rules/stock_page_text.h"
#include "battle/rules/stock_refill.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/sprite.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"

namespace pelmira {

StockPageText Acceleration::pageText() const {
  const AppController& app = AppController::shared();
  const double now = Clock::shared().wallClock();
  // The same periods as the refill, without refilling: a missing date counts as now.
  const StockPeriods p = stockPeriods(now - app.ferver_date().value_or(now), app.feaver_time());
  return stockPageText(app.ferver_cnt(), p, app.feaver_time());
}

void Acceleration::kskTimeReset() {
  AppController& app = AppController::shared();
  app.setDefaults(&UserDefaults::standard());
  UserDefaults& d = *app.defaults();
  d.setDate(Clock::shared().wallClock(), keys::kFerverDate);
  d.setInteger(0, keys::kFerverCnt);
  d.synchronize();
  app.setFerver_cnt(d.integerForKey(keys::kFerverCnt));
  app.setFerver_date(d.dateForKey(keys::kFerverDate));
  for (Sprite* icon : sp_ferver) icon->setVisible(false);
}

}  // namespace pelmira
