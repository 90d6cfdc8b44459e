// The tables that name and price units and levels on the companions and levels pages, and the
// messages after a hire or a level-up, indexed by unit kind k = 0..5 ("korvel" is the hero).
// Static data; no nodes.
#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/unit_tables.h"

namespace pelmira {

// The levels page sells no level beyond this one.
inline constexpr int32_t kLevelCap = 50;

inline constexpr bool isKind(int k) {
  return k >= 0 && k < kKindCount;
}

inline constexpr std::array<const char*, kKindCount> unit_name = {"korvel", "战士",   "魔法使",
                                                                  "剑士",   "咒术士", "魔导士"};

inline constexpr std::array<const char*, kKindCount> level_name = {
    "korvel＆TAP攻击", "战士", "魔法使", "剑士", "咒术士", "魔导士"};

// Price of the first unit of a kind; the hero is never hired.
inline constexpr std::array<int32_t, kKindCount> hire_price = {0, 3000, 45000, 720000, 12000000, 220000000};

// Cap on units of a kind: 1 hero + 14 + 4 x 10 fill the 55 formation slots. The hero's cap is 0.
inline constexpr std::array<int32_t, kKindCount> max_count = {0, 14, 10, 10, 10, 10};

// Price of a kind's first level-up.
inline constexpr std::array<int32_t, kKindCount> level_price = {10000,  1500,    22500,
                                                                360000, 6000000, 110000000};

// The hero's join message is never shown: its companions row is always covered.
inline constexpr std::array<const char*, kKindCount> join_msg = {"OTL攻击入手了",    "战士成为同伴了",
                                                                 "魔法使成为同伴了", "剑士成为同伴了",
                                                                 "咒术士成为同伴了", "魔导士成为同伴了"};

inline constexpr std::array<const char*, kKindCount> levelup_msg = {
    "korvel和TAP的等级提升了", "战士的等级提升了",   "魔法使的等级提升了",
    "剑士的等级提升了",        "咒术士的等级提升了", "魔导士的等级提升了"};

}  // namespace pelmira
