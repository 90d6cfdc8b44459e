// The eight item lines of the shop, each with three tiers and one owned flag per tier in a field
// of the battle screen. The saved key of a tier is "key_item_" + line + "_" + tier.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/game.h"

namespace pelmira {

struct ItemLine {
  const char* name;
  std::array<int32_t, 3> Game::*flags;
};

// In the order the flags are loaded: the five damage lines (kinds 1..5), then the support attack,
// the stock refill and the chest interval.
inline constexpr std::array<ItemLine, 8> kItemLines = {{
    {"sensi", &Game::item_sensi},
    {"mahou", &Game::item_mahou},
    {"kensi", &Game::item_kensi},
    {"jujutu", &Game::item_jujutu},
    {"madou", &Game::item_madou},
    {"tap", &Game::item_tap},
    {"ksk", &Game::item_ksk},
    {"bonus", &Game::item_bonus},
}};

// "key_item_sensi_1" for the line "sensi", tier 1.
inline std::string itemKey(const char* line, int tier) {
  return std::string("key_item_") + line + "_" + std::to_string(tier);
}

}  // namespace pelmira
