// The eight item lines of the shop, each with three tiers and one owned flag per tier in a field
// of Items. The saved key of a tier is "key_item_" + line + "_" + tier.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/items.h"

namespace pelmira {

struct ItemLine {
  const char* name;
  std::array<int32_t, 3> Items::*flags;
};

// In the order the flags are loaded: the five damage lines (kinds 1..5), then the support attack,
// the stock refill and the chest interval.
inline constexpr std::array<ItemLine, 8> kItemLines = {{
    {"sensi", &Items::item_sensi},
    {"mahou", &Items::item_mahou},
    {"kensi", &Items::item_kensi},
    {"jujutu", &Items::item_jujutu},
    {"madou", &Items::item_madou},
    {"tap", &Items::item_tap},
    {"ksk", &Items::item_ksk},
    {"bonus", &Items::item_bonus},
}};

// "key_item_sensi_1" for the line "sensi", tier 1.
inline std::string itemKey(const char* line, int tier) {
  return std::string("key_item_") + line + "_" + std::to_string(tier);
}

}  // namespace pelmira
