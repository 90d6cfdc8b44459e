/*
 * Computes prices by growing a table entry step by step, then compares them with the coins and
 * limits to decide each row's cover. Nothing is stored or charged here, so a row has to be
 * computed again after the coins, counts or levels change.
 */
#include "battle/rules/shop_prices.h"

#include <stdexcept>

#include "battle/rules/amount_math.h"
#include "battle/rules/damage_model.h"
#include "battle/rules/item_catalogue.h"
#include "battle/rules/shop_tables.h"
#include "battle/rules/unit_tables.h"

namespace pelmira {
namespace {

constexpr float kHireGrowth = 1.9f;
constexpr float kLevelGrowth = 1.3f;

// Checks the kind before it becomes an index, since the table lookups that follow do not check
// bounds themselves.
std::size_t kindIndex(int k) {
  if (!isKind(k)) throw std::out_of_range("shop: kind must be 0..5");
  return static_cast<std::size_t>(k);
}

}  // namespace

int64_t hirePrice(int k, int32_t cnt) {
  // The count is the number of steps: a start price of 1000 becomes 1900 with one unit owned and
  // 3610 with two.
  return growStepwise(hire_price[kindIndex(k)], kHireGrowth, cnt);
}

int64_t levelPrice(int k, int32_t lv) {
  return growStepwise(level_price[kindIndex(k)], kLevelGrowth, int64_t{lv} - 1);
}

int64_t oneUnitSecDamage(int32_t unit_damage, int k, int32_t lv) {
  const float cycle = cycle_time[kindIndex(k)];
  return truncateToInt64(static_cast<float>(DamageModel::getDamage(unit_damage, lv)) / cycle);
}

ShopRow hireRow(int k, int32_t cnt, int64_t goald) {
  const int64_t price = hirePrice(k, cnt);
  // At or past the cap: a saved count above it must not reopen the row.
  const bool full = cnt >= max_count[kindIndex(k)];
  return {price, goald < price || full};
}

ShopRow levelRow(int k, int32_t lv, int32_t cnt, int64_t goald) {
  const int64_t price = levelPrice(k, lv);
  // Kind 0 is exempt because its count does not stand for units, so a 0 there must not close the
  // row.
  const bool noUnit = k >= 1 && cnt == 0;
  return {price, goald < price || lv >= kLevelCap || noUnit};
}

ShopRow itemRow(int n, bool owned, int64_t goald) {
  if (!isItemIndex(n)) throw std::out_of_range("shop: item index must be 0..23");
  const int64_t price = item_price[static_cast<std::size_t>(n)];
  // The price is returned for a covered row too, so the row can still show it.
  return {price, owned || goald < price};
}

}  // namespace pelmira
