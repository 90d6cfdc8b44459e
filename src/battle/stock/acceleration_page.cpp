// The acceleration-time page's part of the stock: the live text of its first row and the reset.
#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "battle/hits/hits.h"
#include "battle/rules/stock_page_text.h"
#include "battle/rules/stock_refill.h"
#include "battle/shop/menus.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"

namespace pelmira {

void Acceleration::showKskTime() {
  const AppController& app = AppController::shared();
  const double now = Clock::shared().wallClock();
  // The same periods as the refill, without refilling: a missing date counts as now.
  const StockPeriods p = stockPeriods(now - app.ferver_date().value_or(now), app.feaver_time());
  const StockPageText text = stockPageText(app.ferver_cnt(), p, app.feaver_time());
  menus_.lbl_syouhinmei[0]->setString(text.count);
  menus_.lbl_sec[0]->setString(text.next);
}

void Acceleration::kskTimeReset() {
  AppController& app = AppController::shared();
  hits_.showComment("游戏内时间更新了");
  app.setDefaults(&UserDefaults::standard());
  UserDefaults& d = *app.defaults();
  d.setDate(Clock::shared().wallClock(), keys::kFerverDate);
  d.setInteger(0, keys::kFerverCnt);
  d.synchronize();
  app.setFerver_cnt(d.integerForKey(keys::kFerverCnt));
  app.setFerver_date(d.dateForKey(keys::kFerverDate));
  for (Sprite* icon : sp_ferver) icon->setVisible(false);
  showKskTime();
}

}  // namespace pelmira
