// The acceleration stock: its icons and its refill over real time.
#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "battle/battle_layout.h"
#include "battle/rules/stock_refill.h"
#include "battle/screen_metrics.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/sprite.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"

namespace pelmira {

void Acceleration::createStock() {
  AppController& app = AppController::shared();
  for (int i = 0; i < kStockIconCount; ++i) {
    sp_ferver[static_cast<std::size_t>(i)] = app.setSp(
        nullptr, "ferver.png", {layout::stockX(i), layout::kStockY}, 99, &layer_, fieldName("sp_ferver", i));
  }
  setFerver();
  ksk = app.setSp(nullptr, "ksk.png", layout::kAccelerationIcon, 99, &layer_, "ksk");
  ksk->setVisible(false);
}

void Acceleration::setFerver() {
  AppController& app = AppController::shared();
  // The period's length is read each time: an item bought on this screen shortens it at once.
  const StockRefill r =
      refillStock(app.ferver_cnt(), app.ferver_date(), Clock::shared().wallClock(), app.feaver_time());
  app.setFerver_cnt(r.ferver_cnt);
  app.setFerver_date(r.ferver_date);
  if (r.write) {
    app.setDefaults(&UserDefaults::standard());
    app.defaults()->setInteger(app.ferver_cnt(), keys::kFerverCnt);
    app.defaults()->setDate(app.ferver_date(), keys::kFerverDate);
    app.defaults()->synchronize();
  }
  // All five, also while an acceleration runs: its speed keeps the shown icons from starting one.
  for (int i = 0; i < kStockIconCount; ++i)
    sp_ferver[static_cast<std::size_t>(i)]->setVisible(i < app.ferver_cnt());
}

}  // namespace pelmira
