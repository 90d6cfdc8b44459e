/*
 * Checks the shop's arithmetic without a screen: prices that grow by a factor per step, the damage
 * figure for one unit, and whether a row is covered, meaning closed to purchase. The tests go from
 * the bare price and damage functions to the rows built from them, then to the formation and item
 * tables. The price and row tests call the code while filling their case arrays, so a result sits
 * beside its expected value.
 */
#include "battle/rules/shop_prices.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>

#include "battle/formation/formation_tables.h"
#include "battle/rules/item_catalogue.h"
#include "battle/rules/shop_tables.h"

namespace pelmira {
namespace {

// The values index the per-kind tables, so their order counts. The enum is unscoped so that a kind
// converts to the int the functions take.
enum Kind { kHero, kWarrior, kMage, kSwordsman, kCurseUser, kSorcerer };

TEST(ShopPrices, GrowStepwiseInSinglePrecision) {
  struct Case {
    const char* what;
    int64_t price;
    int64_t expected;
  };
  const Case cases[] = {
      {"warrior, none owned", hirePrice(kWarrior, 0), 3000},
      {"warrior, 1 owned", hirePrice(kWarrior, 1), 5700},
      {"warrior, 2 owned", hirePrice(kWarrior, 2), 10830},
      {"warrior, 3 owned", hirePrice(kWarrior, 3), 20577},
      {"sorcerer, none owned", hirePrice(kSorcerer, 0), 220000000},
      {"warrior level 1", levelPrice(kWarrior, 1), 1500},
      {"warrior level 2 (not 1950)", levelPrice(kWarrior, 2), 1949},
      {"warrior level 3", levelPrice(kWarrior, 3), 2533},
      {"swordsman level 2 (not 468000)", levelPrice(kSwordsman, 2), 467999},
      {"hero level 1", levelPrice(kHero, 1), 10000},
      {"level 0 takes no step", levelPrice(kWarrior, 0), 1500},
      {"the lowest level takes no step", levelPrice(kWarrior, INT32_MIN), 1500},
  };
  for (const Case& c : cases) EXPECT_EQ(c.price, c.expected) << c.what;
}

// The divisor depends on the kind and the result is truncated: 150000 / 19.35 = 7751.9 gives 7751.
// A warrior's level 2 raises 100 to 115 before the division, hence 8.
TEST(ShopPrices, OneUnitsDamagePerSecondIsNotTimesTheCount) {
  struct Case {
    const char* what;
    int32_t unit_damage;
    int k;
    int32_t lv;
    int64_t expected;
  };
  const Case cases[] = {
      {"warrior level 1: 100 / 13.7", 100, kWarrior, 1, 7},
      {"warrior level 2: 115 / 13.7", 100, kWarrior, 2, 8},
      {"warrior with every sword: 324 / 13.7", 324, kWarrior, 1, 23},
      {"sorcerer: 150000 / 19.35", 150000, kSorcerer, 1, 7751},
  };
  for (const Case& c : cases) EXPECT_EQ(oneUnitSecDamage(c.unit_damage, c.k, c.lv), c.expected) << c.what;
}

// A row is covered when coins are below the price, so the exact price is enough. The dearest item
// needs more than 32 bits, so coins and price must both stay 64-bit.
TEST(ShopCovers, CoinsEqualToThePriceOpenTheRowOneLessCoversIt) {
  struct Case {
    const char* what;
    ShopRow row;
    int64_t price;
    bool covered;
  };
  const Case cases[] = {
      {"hire, equal", hireRow(kWarrior, 0, 3000), 3000, false},
      {"hire, one less", hireRow(kWarrior, 0, 2999), 3000, true},
      {"level, equal", levelRow(kWarrior, 1, 1, 1500), 1500, false},
      {"level, one less", levelRow(kWarrior, 1, 1, 1499), 1500, true},
      {"item, equal", itemRow(0, false, 30000), 30000, false},
      {"item, one less", itemRow(0, false, 29999), 30000, true},
      {"dearest item, equal", itemRow(23, false, 220000000000), 220000000000, false},
      {"dearest item, one less", itemRow(23, false, 219999999999), 220000000000, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.row.price, c.price) << c.what;
    EXPECT_EQ(c.row.covered, c.covered) << c.what;
  }
}

// Stored values can exceed a cap, so the limit has to hold from the cap upwards and not just at
// it: 20 warriors against 14 stay covered. Levelling needs at least one unit of the kind, except
// for the hero.
TEST(ShopCovers, RowsAtTheirLimitStayCoveredWhateverTheCoins) {
  constexpr int64_t kRich = 999999999999999999;
  struct Case {
    const char* what;
    ShopRow row;
    bool covered;
  };
  const Case cases[] = {
      {"13 warriors", hireRow(kWarrior, 13, kRich), false},
      {"14 warriors (the cap)", hireRow(kWarrior, 14, kRich), true},
      {"20 warriors (a stored count above the cap)", hireRow(kWarrior, 20, kRich), true},
      {"10 mages (the cap)", hireRow(kMage, 10, kRich), true},
      {"the hero, never hired", hireRow(kHero, 0, kRich), true},
      {"level 49", levelRow(kWarrior, 49, 1, kRich), false},
      {"level 50 (the cap)", levelRow(kWarrior, 50, 1, kRich), true},
      {"level 51 (a stored level above the cap)", levelRow(kWarrior, 51, 1, kRich), true},
      {"hero level 50", levelRow(kHero, 50, 0, kRich), true},
      {"no unit of the kind", levelRow(kCurseUser, 1, 0, kRich), true},
      {"no warrior owned", levelRow(kWarrior, 1, 0, kRich), true},
      {"the hero with count 0 levels up", levelRow(kHero, 1, 0, kRich), false},
      {"an owned item", itemRow(0, true, kRich), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.row.covered, c.covered) << c.what;
}

// Arguments are checked before the limits: levelRow(-1, 1, 0, 0) has no unit and no coins, yet
// must throw and not come back as a covered row.
TEST(ShopPrices, KindsAndItemsOutsideTheTablesThrow) {
  EXPECT_THROW(hirePrice(-1, 0), std::out_of_range);
  EXPECT_THROW(hirePrice(kKindCount, 0), std::out_of_range);
  EXPECT_THROW(levelPrice(kKindCount, 1), std::out_of_range);
  EXPECT_THROW(oneUnitSecDamage(100, -1, 1), std::out_of_range);
  EXPECT_THROW(hireRow(kKindCount, 0, 0), std::out_of_range);
  EXPECT_THROW(levelRow(-1, 1, 0, 0), std::out_of_range);
  EXPECT_THROW(itemRow(-1, false, 0), std::out_of_range);
  EXPECT_THROW(itemRow(kItemCount, false, 0), std::out_of_range);
}

TEST(ShopTables, TheCapsFillTheFormationExactly) {
  // The 1 is the hero, who is not in the summed caps. Changing a cap means changing the number of
  // formation slots with it.
  const int32_t units = 1 + std::accumulate(max_count.begin(), max_count.end(), 0);
  EXPECT_EQ(units, static_cast<int32_t>(placement_order.size()));
}

TEST(ItemCatalogue, EachLineSellsItsThreeTiersInShopOrderAtRisingPrices) {
  // Starting from 0 forces a line's first item to be tier 1 at a price above 0. Lines may
  // interleave, but a tier can be neither skipped nor repeated.
  std::array<int, kItemLineCount> lastTier{};
  std::array<int64_t, kItemLineCount> lastPrice{};
  for (int n = 0; n < kItemCount; ++n) {
    const ItemPlace& p = item_place[static_cast<std::size_t>(n)];
    const auto line = static_cast<std::size_t>(p.line);
    EXPECT_EQ(p.tier, lastTier[line] + 1) << "item " << n;
    EXPECT_GT(item_price[static_cast<std::size_t>(n)], lastPrice[line]) << "item " << n;
    lastTier[line] = p.tier;
    lastPrice[line] = item_price[static_cast<std::size_t>(n)];
  }
  // Catches a line that stops early or has no item, which the loop above would let through.
  for (int tier : lastTier) EXPECT_EQ(tier, kItemTierCount);
}

TEST(ItemCatalogue, KeysAreTheLineAndTierAndAllDifferent) {
  struct Case {
    int n;
    const char* key;
  };
  const Case cases[] = {{0, "key_item_sensi_1"},  {1, "key_item_tap_1"},    {6, "key_item_tap_2"},
                        {12, "key_item_tap_3"},   {3, "key_item_bonus_1"},  {8, "key_item_bonus_2"},
                        {14, "key_item_bonus_3"}, {2, "key_item_ksk_1"},    {7, "key_item_ksk_2"},
                        {13, "key_item_ksk_3"},   {23, "key_item_madou_3"}, {17, "key_item_jujutu_1"}};
  for (const Case& c : cases) EXPECT_EQ(itemKey(c.n), c.key) << "item " << c.n;
  // Equal keys collapse in the set, so a duplicate makes it smaller than kItemCount.
  std::set<std::string> keys;
  for (int n = 0; n < kItemCount; ++n) keys.insert(itemKey(n));
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(kItemCount));
}

TEST(ItemCatalogue, FirstAndDearestItems) {
  EXPECT_STREQ(item_name[0], "长剑");
  EXPECT_STREQ(item_desc[0], "战士的基础攻击力上升");
  EXPECT_EQ(item_price[0], 30000);
  EXPECT_STREQ(item_name[23], "天之魔导书");
  EXPECT_STREQ(item_desc[23], "魔导士的基础攻击力超大提升");
  EXPECT_EQ(item_price[23], 220000000000);
}

}  // namespace
}  // namespace pelmira
