#include "battle/roster.h"

#include "app/app_controller.h"

namespace pelmira {

Roster currentRoster() {
  const AppController& app = AppController::shared();
  Roster r;
  for (int k = 0; k < kKindCount; ++k) {
    r.cnt[static_cast<std::size_t>(k)] = app.getCnt(k);
    r.lv[static_cast<std::size_t>(k)] = app.getLv(k);
  }
  return r;
}

}  // namespace pelmira
