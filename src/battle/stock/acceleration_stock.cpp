// The acceleration stock: its icons and its refill over real time.
#include "battle/battle_layout.h"
#include "battle/rules/stock_refill.h"
#include "battle/screen_metrics.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"
#include "platform/system/clock.h"
#include "progress/progress.h"

namespace pelmira {

void Acceleration::createStock() {
  for (int i = 0; i < kStockIconCount; ++i) {
    sp_ferver[static_cast<std::size_t>(i)] =
        setSp("ferver.png", {layout::stockX(i), layout::kStockY}, 99, &layer_, fieldName("sp_ferver", i));
  }
  setFerver();
  ksk = setSp("ksk.png", layout::kAccelerationIcon, 99, &layer_, "ksk");
  ksk->setVisible(false);
}

void Acceleration::setFerver() {
  // The period's length is read each time: an item bought on this screen shortens it at once.
  const StockRefill r = refillStock(progress_.ferver_cnt(), progress_.ferver_date(),
                                    Clock::shared().wallClock(), progress_.feaver_time());
  progress_.setFerver_cnt(r.ferver_cnt);
  progress_.setFerver_date(r.ferver_date);
  if (r.write) progress_.saveStock();
  // All five, also while an acceleration runs: its speed keeps the shown icons from starting one.
  for (int i = 0; i < kStockIconCount; ++i)
    sp_ferver[static_cast<std::size_t>(i)]->setVisible(i < progress_.ferver_cnt());
}

}  // namespace pelmira
