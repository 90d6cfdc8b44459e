// The eight item lines of the shop, each with three tiers and one owned flag per tier in a field
// of Items. The saved key of a tier is itemKey(line, tier) (item_catalogue.h).
#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/item_catalogue.h"
#include "battle/shop/items.h"

namespace pelmira {

struct ItemLine {
  const char* name;
  std::array<int32_t, 3> Items::*flags;
};

// In the order the flags are loaded: the five damage lines (kinds 1..5), then the support attack,
// the stock refill and the chest interval.
inline constexpr std::array<ItemLine, kItemLineCount> kItemLines = {{
    {kItemLineNames[kSensi], &Items::item_sensi},
    {kItemLineNames[kMahou], &Items::item_mahou},
    {kItemLineNames[kKensi], &Items::item_kensi},
    {kItemLineNames[kJujutu], &Items::item_jujutu},
    {kItemLineNames[kMadou], &Items::item_madou},
    {kItemLineNames[kTap], &Items::item_tap},
    {kItemLineNames[kKsk], &Items::item_ksk},
    {kItemLineNames[kBonus], &Items::item_bonus},
}};

}  // namespace pelmira
