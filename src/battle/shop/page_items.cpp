// Item pages (pages 10 to 13): six items each, by shop index n = 6 x (page - 10) + row, with name,
// price and description; an owned item shows its sold-out mark, and a row is covered when owned or
// when the coins fall short.
#include "battle/battle_layout.h"
#include "battle/header/header.h"
#include "battle/rules/item_catalogue.h"
#include "battle/rules/shop_prices.h"
#include "battle/shop/items.h"
#include "battle/shop/menus.h"
#include "battle/shop/page_numbers.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {

void Menus::fillItemRow(int i) {
  const auto r = static_cast<std::size_t>(i);
  const int n = kItemsPerPage * (page_no - page::kFirstItems) + i;
  const auto item = static_cast<std::size_t>(n);
  const float y = layout::rowY(i);
  lbl_syouhinmei[r]->setString(item_name[item]);
  centre(lbl_syouhinmei[r], y + layout::kRowTextOffset, layout::kRowFontSize);
  lbl_sec[r]->setString(item_desc[item]);
  centre(lbl_sec[r], y - layout::kRowTextOffset, layout::kRowFontSize);
  const bool owned = items_.flagOf(n) == 1;
  const ShopRow row = itemRow(n, owned, progress_.goald());
  lbl_nedan[r]->setString(header_.setKanma(row.price));
  menu_kyara[r]->setVisible(false);
  urikire_lbl[r]->setVisible(owned);
  showPriceGate(i, row.covered);
}

}  // namespace pelmira
