// Levels page (page 2): one row per unit kind with its level and the next level's price; a row is
// covered when the coins fall short, at level 50, or while no unit of a hired kind is owned.
#include <string>

#include "battle/header/header.h"
#include "battle/rules/shop_prices.h"
#include "battle/rules/shop_tables.h"
#include "battle/shop/menus.h"
#include "platform/engine/label.h"
#include "progress/progress.h"

namespace pelmira {

void Menus::fillLevelsRow(int i) {
  const auto k = static_cast<std::size_t>(i);
  const int32_t lv = progress_.getLv(i);
  const ShopRow row = levelRow(i, lv, progress_.getCnt(i), progress_.goald());
  lbl_syouhinmei[k]->setString(std::string(level_name[k]) + "   Lv " + std::to_string(lv) + " / " +
                               std::to_string(kLevelCap));
  lbl_nedan[k]->setString(header_.setKanma(row.price));
  lbl_sec[k]->setString("");
  showPriceGate(i, row.covered);
}

}  // namespace pelmira
