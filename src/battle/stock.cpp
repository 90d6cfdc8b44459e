// The acceleration stock: its icons and its refill over real time.
#include <algorithm>
#include <limits>

#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "battle/acceleration.h"
#include "battle/amount_math.h"
#include "battle/battle_layout.h"
#include "battle/screen_metrics.h"
#include "platform/engine/sprite.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"

namespace pelmira {
namespace {

constexpr int64_t kFullStock = 5;

}  // namespace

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
  const double now = Clock::shared().wallClock();
  // A missing date counts as a period that starts now.
  const double e = now - app.ferver_date().value_or(now);
  const int32_t m = truncateToInt32(static_cast<double>(toFloat(e) / 60.0f));
  // A period length below one minute never comes from play; such a stock does not refill.
  const int32_t period = app.feaver_time();
  const int32_t n = period > 0 ? m / period : 0;
  int64_t stock = int64_t{app.ferver_cnt()} + n;
  if (stock > kFullStock) stock = kFullStock;
  app.setFerver_cnt(static_cast<int32_t>(std::max<int64_t>(stock, std::numeric_limits<int32_t>::min())));
  if (n >= 1) {
    app.setFerver_date(now - 60.0 * static_cast<double>(m % period));
    app.setDefaults(&UserDefaults::standard());
    app.defaults()->setInteger(app.ferver_cnt(), keys::kFerverCnt);
    app.defaults()->setDate(app.ferver_date(), keys::kFerverDate);
    app.defaults()->synchronize();
  }
  for (int i = 0; i < kStockIconCount; ++i)
    sp_ferver[static_cast<std::size_t>(i)]->setVisible(i < app.ferver_cnt());
}

}  // namespace pelmira
