// What an item changes once bought: the damage lines raise their kind's hit, the support attack
// starts its timer, the stock and chest lines shorten their periods from the next one on.
#include "battle/chest/chest.h"
#include "battle/rules/damage_model.h"
#include "battle/rules/item_catalogue.h"
#include "battle/shop/items.h"
#include "battle/shop/purchases.h"
#include "progress/progress.h"

namespace pelmira {

void Purchases::applyItemEffect(int n) {
  const ItemPlace& item = item_place.at(static_cast<std::size_t>(n));
  switch (item.line) {
    case kSensi:
    case kMahou:
    case kKensi:
    case kJujutu:
    case kMadou:
      // The five damage lines are kinds 1..5 in line order.
      damage_model_.applyDamageItem(item.line - kSensi + 1, item.tier);
      return;
    case kTap:
      startSupportTimer_(item.tier);
      return;
    case kKsk:
      progress_.setFeaver_time(Items::cutStockMinutes(progress_.feaver_time(), item.tier));
      return;
    case kBonus:
      // A chest draw already waiting keeps its delay.
      chest_.bonus_time = Items::cutChestInterval(chest_.bonus_time, item.tier);
      return;
  }
}

}  // namespace pelmira
