// Companions page (page 1): one row per unit kind with its count, the next unit's price and one
// unit's damage per second; a row is covered when the coins fall short or the kind is at its cap.
#include <string>

#include "battle/header/header.h"
#include "battle/rules/damage_model.h"
#include "battle/rules/shop_prices.h"
#include "battle/rules/shop_tables.h"
#include "battle/shop/menus.h"
#include "platform/engine/label.h"
#include "progress/progress.h"

namespace pelmira {

void Menus::fillCompanionsRow(int i) {
  const auto k = static_cast<std::size_t>(i);
  const int32_t cnt = progress_.getCnt(i);
  const ShopRow row = hireRow(i, cnt, progress_.goald());
  lbl_nedan[k]->setString(header_.setKanma(row.price));
  if (i == 0) {
    // The hero is always one and never hired.
    lbl_syouhinmei[k]->setString(std::string(unit_name[k]) + "    1 / 1");
    lbl_sec[k]->setString("");
  } else {
    lbl_syouhinmei[k]->setString(std::string(unit_name[k]) + "    " + std::to_string(cnt) + " / " +
                                 std::to_string(max_count[k]));
    const int64_t perSecond = oneUnitSecDamage(damage_model_.unitDamage()[k], i, progress_.getLv(i));
    lbl_sec[k]->setString("1秒 " + header_.setKanma(perSecond) + " 的伤害");
  }
  showPriceGate(i, row.covered);
}

}  // namespace pelmira
