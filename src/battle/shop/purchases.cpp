// Purchases on the menu pages: hiring a unit, raising a level, buying an item, each in its fixed order.
#include "battle/shop/purchases.h"

#include <string>

#include "battle/formation/formation.h"
#include "battle/header/header.h"
#include "battle/hits/hits.h"
#include "battle/roster.h"
#include "battle/rules/amount_math.h"
#include "battle/rules/damage_model.h"
#include "battle/rules/item_catalogue.h"
#include "battle/rules/shop_prices.h"
#include "battle/rules/shop_tables.h"
#include "battle/shop/items.h"
#include "battle/shop/menus.h"
#include "battle/shop/page_numbers.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/label.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr const char* kClickSound = "se_select.mp3";

void playClick() {
  SoundEngine::shared().playEffect(kClickSound);
}

}  // namespace

void Purchases::hireKorvel(int k) {
  // The hero's row is always covered: kind 0 is never hired.
  if (k < 1 || k >= kKindCount) return;
  playClick();
  const int64_t price = hirePrice(k, progress_.getCnt(k));
  progress_.setGoald(saturatingSub(progress_.goald(), price));
  formation_.addKorvel(k);
  progress_.setCnt(k, progress_.getCnt(k) + 1);
  showGoald();
  menus_.showMenu(true);
  hits_.showComment(join_msg[static_cast<std::size_t>(k)]);
  refreshSecDamage();
  progress_.dataSave();
}

void Purchases::levelUpKorvel(int k) {
  if (!isKind(k)) return;
  playClick();
  // The price is the old level's; the level rises before the coins fall.
  const int64_t price = levelPrice(k, progress_.getLv(k));
  progress_.setLv(k, progress_.getLv(k) + 1);
  progress_.setGoald(saturatingSub(progress_.goald(), price));
  showGoald();
  menus_.showMenu(true);
  hits_.showComment(levelup_msg[static_cast<std::size_t>(k)]);
  refreshSecDamage();
  progress_.dataSave();
}

void Purchases::buyItem(int page, int row) {
  if (!page::isItems(page) || row < 0 || row >= kItemsPerPage) return;
  const int n = kItemsPerPage * (page - page::kFirstItems) + row;
  const auto i = static_cast<std::size_t>(n);
  playClick();
  progress_.setGoald(saturatingSub(progress_.goald(), item_price[i]));
  showGoald();
  hits_.showComment(std::string(item_name[i]) + " 入手了");
  UserDefaults& d = progress_.useStore();
  d.setInteger(1, itemKey(n));
  items_.flagOf(n) = 1;
  applyItemEffect(n);
  refreshSecDamage();
  // The save writes the coins but no item key; its synchronize commits the key written above in the
  // same transaction, so that the item is never on disk without its price paid.
  progress_.dataSave();
  menus_.showMenu(true);
}

void Purchases::showGoald() {
  header_.lbl_gold->setString(header_.setKanma(progress_.goald()));
}

void Purchases::refreshSecDamage() {
  // Only the rate is wanted; the amount done while away is not.
  const double end_date = progress_.end_date().value_or(Clock::shared().wallClock());
  int64_t sec_damage = 0;
  damage_model_.getOfflineDamage(currentRoster(progress_), end_date, sec_damage);
  progress_.setSec_damage(sec_damage);
}

}  // namespace pelmira
