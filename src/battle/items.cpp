#include "battle/items.h"

#include <algorithm>
#include <limits>

#include "battle/item_lines.h"
#include "platform/store/user_defaults.h"

namespace pelmira {
namespace {

constexpr float kChestInterval = 60.0f;
constexpr std::array<int64_t, 3> kChestIntervalCut = {5, 10, 15};  // seconds per owned tier
constexpr int32_t kStockMinutes = 30;
constexpr std::array<int64_t, 3> kStockMinutesCut = {2, 5, 8};  // minutes per owned tier

int32_t clampToInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Items::loadOwnedFlags(const UserDefaults& d) {
  for (const ItemLine& line : kItemLines) {
    for (int tier = 1; tier <= 3; ++tier) {
      (this->*line.flags)[static_cast<std::size_t>(tier - 1)] = d.integerForKey(itemKey(line.name, tier));
    }
  }
}

DamageItemFlags Items::damageItemFlags() const {
  return {item_sensi, item_mahou, item_kensi, item_jujutu, item_madou};
}

// The products are taken in 64 bits so that a flag no purchase writes cannot overflow them.
float Items::chestInterval() const {
  float seconds = kChestInterval;
  for (std::size_t t = 0; t < 3; ++t) seconds -= static_cast<float>(kChestIntervalCut[t] * item_bonus[t]);
  return seconds;
}

int32_t Items::stockMinutes() const {
  int32_t minutes = kStockMinutes;
  for (std::size_t t = 0; t < 3; ++t) minutes = clampToInt32(minutes - kStockMinutesCut[t] * item_ksk[t]);
  return minutes;
}

}  // namespace pelmira
