// What the shop rows charge and whether each row is covered, and one unit's damage per second for
// the companions page. Pure arithmetic on the counts, levels and coins; no nodes.
//
// A row's dark cover is the only check that the coins suffice: a row is covered when the coins are
// short of its price (coins equal to the price leave it open) or when it is at its limit.
#pragma once

#include <cstdint>

namespace pelmira {

// The price a row shows and charges, and whether its cover shows.
struct ShopRow {
  int64_t price;
  bool covered;
};

// Price of the next unit of kind k (1..5; 0 for the hero) with `cnt` owned: hire_price[k] grown
// x1.9 in single precision once per unit owned. Throws std::out_of_range for a kind outside 0..5.
int64_t hirePrice(int k, int32_t cnt);
// Price of kind k's next level at level `lv`: level_price[k] grown x1.3 once per level above 1.
// Throws std::out_of_range for a kind outside 0..5.
int64_t levelPrice(int k, int32_t lv);

// Damage per second of one unit of kind k at level `lv` whose hit is `unit_damage` (the working
// table's entry, items applied): the hit grown to the level, in single precision over the kind's
// cycle time, truncated. Not times the count. Throws std::out_of_range for a kind outside 0..5.
int64_t oneUnitSecDamage(int32_t unit_damage, int k, int32_t lv);

// Companions page row of kind k: covered when short of the price or at the kind's cap (always for
// the hero, whose cap is 0).
ShopRow hireRow(int k, int32_t cnt, int64_t goald);
// Levels page row of kind k: covered when short of the price, at the level cap, or, for kinds
// 1..5, with no unit of the kind owned (the hero's level is also the tap's).
ShopRow levelRow(int k, int32_t lv, int32_t cnt, int64_t goald);
// Item page row of shop index n (0..23): covered when owned or short of the price. Throws
// std::out_of_range for an index outside 0..23.
ShopRow itemRow(int n, bool owned, int64_t goald);

}  // namespace pelmira
