/*
 * Loads the owned flags of the shop's items from their saved keys and derives the chest interval
 * and the stock refill period from them. Loading and lookup by shop index both reach the flags
 * through the member pointers in kItemLines, so the order of that table must agree with the line
 * numbers in item_place. Nothing derived is cached: each call works from the flags as they stand,
 * and before loadOwnedFlags they are 0 and give the uncut 60 seconds and 30 minutes.
 */
#include "battle/shop/items.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battle/shop/item_lines.h"
#include "platform/store/user_defaults.h"

namespace pelmira {
namespace {

constexpr float kChestInterval = 60.0f;
constexpr int32_t kStockMinutes = 30;
constexpr std::array<int64_t, 3> kChestIntervalCut = {5, 10, 15};  // seconds per owned tier
constexpr std::array<int64_t, 3> kStockMinutesCut = {2, 5, 8};     // minutes per owned tier

int32_t clampToInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Entry tier - 1 of item n's line field, const or not as `items` is.
template <typename ItemsT>
auto& flagIn(ItemsT& items, int n) {
  if (!isItemIndex(n)) throw std::out_of_range("Items: shop index must be 0..23");
  const ItemPlace& place = item_place[static_cast<std::size_t>(n)];
  auto& flags = items.*kItemLines[static_cast<std::size_t>(place.line)].flags;
  return flags[static_cast<std::size_t>(place.tier - 1)];
}

}  // namespace

void Items::loadOwnedFlags(const UserDefaults& d) {
  for (const ItemLine& line : kItemLines) {
    for (int tier = 1; tier <= 3; ++tier) {
      (this->*line.flags)[static_cast<std::size_t>(tier - 1)] = d.integerForKey(itemKey(line.name, tier));
    }
  }
}

int32_t& Items::flagOf(int n) {
  return flagIn(*this, n);
}

int32_t Items::flagOf(int n) const {
  return flagIn(*this, n);
}

DamageItemFlags Items::damageItemFlags() const {
  return {item_sensi, item_mahou, item_kensi, item_jujutu, item_madou};
}

float Items::chestInterval() const {
  float seconds = kChestInterval;
  for (int t = 1; t <= 3; ++t) {
    // An unowned tier has flag 0 and cuts nothing; with all three owned, 60 - 5 - 10 - 15 leaves
    // 30 seconds.
    seconds = cutChestInterval(seconds, t, item_bonus[static_cast<std::size_t>(t - 1)]);
  }
  return seconds;
}

int32_t Items::stockMinutes() const {
  int32_t minutes = kStockMinutes;
  for (int t = 1; t <= 3; ++t) {
    // With all three tiers owned, 30 - 2 - 5 - 8 leaves 15 minutes.
    minutes = cutStockMinutes(minutes, t, item_ksk[static_cast<std::size_t>(t - 1)]);
  }
  return minutes;
}

// The products are taken in 64 bits so that a flag no purchase writes cannot overflow them.
float Items::cutChestInterval(float seconds, int tier, int64_t times) {
  // at() throws std::out_of_range for a tier outside 1..3; tier 0 wraps to a huge index and is
  // caught too.
  return seconds - static_cast<float>(kChestIntervalCut.at(static_cast<std::size_t>(tier - 1)) * times);
}

int32_t Items::cutStockMinutes(int32_t minutes, int tier, int64_t times) {
  return clampToInt32(minutes - kStockMinutesCut.at(static_cast<std::size_t>(tier - 1)) * times);
}

}  // namespace pelmira
