// The shop's 24 one-off items, by shop index n = 6 x (page - 10) + row (0..23): name, description,
// price, and the item line and tier each n belongs to. Static data; no nodes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelmira {

inline constexpr int kItemCount = 24;
inline constexpr int kItemsPerPage = 6;
inline constexpr int kItemTierCount = 3;

// The eight item lines, in the order their owned flags are loaded: the five damage lines (kinds
// 1..5), then the support attack, the stock refill and the chest interval.
enum ItemLineId : int { kSensi, kMahou, kKensi, kJujutu, kMadou, kTap, kKsk, kBonus };
inline constexpr int kItemLineCount = 8;

// The line's word inside its saved keys.
inline constexpr std::array<const char*, kItemLineCount> kItemLineNames = {
    "sensi", "mahou", "kensi", "jujutu", "madou", "tap", "ksk", "bonus"};

// "key_item_sensi_1" for the line "sensi", tier 1.
inline std::string itemKey(const char* line, int tier) {
  return std::string("key_item_") + line + "_" + std::to_string(tier);
}

struct ItemPlace {
  ItemLineId line;
  int tier;  // 1..3
};

inline constexpr std::array<ItemPlace, kItemCount> item_place = {{
    {kSensi, 1}, {kTap, 1},    {kKsk, 1},   {kBonus, 1},  {kSensi, 2}, {kMahou, 1},  {kTap, 2},   {kKsk, 2},
    {kBonus, 2}, {kSensi, 3},  {kMahou, 2}, {kKensi, 1},  {kTap, 3},   {kKsk, 3},    {kBonus, 3}, {kMahou, 3},
    {kKensi, 2}, {kJujutu, 1}, {kKensi, 3}, {kJujutu, 2}, {kMadou, 1}, {kJujutu, 3}, {kMadou, 2}, {kMadou, 3},
}};

inline constexpr std::array<const char*, kItemCount> item_name = {
    "长剑",       "援护攻击稀", "安乐的宝石", "护符",       "誓约胜利之剑", "魔术的入门书",
    "援护攻击偶", "魔力的宝石", "幸运的护符", "传说之剑",   "上级魔术书",   "曲刀",
    "援护攻击频", "祈导的宝石", "激运的护符", "超级魔术书", "ST",           "黑水晶",
    "占星指环",   "暗水晶",     "地之魔导书", "暗黑水晶",   "空之魔导书",   "天之魔导书"};

inline constexpr std::array<const char*, kItemCount> item_desc = {
    "战士的基础攻击力上升",
    "偶尔自动提升",
    "加速力量积蓄速度少许提升",
    "宝箱的出现频率少许提升",
    "战士的基础攻击力大幅提升",
    "魔法使的基础攻击力提升",
    "偶尔自动TAP",
    "加速力量更容易积蓄",
    "宝箱的出现频率上升",
    "战士的基础攻击力超大提升",
    "魔法使的基础攻击力大提升",
    "剑士的基础攻击力提升",
    "频繁的自动提升",
    "加速力量超容易积蓄",
    "宝箱的出现频率超大提升",
    "魔法使的基础攻击力超大提升",
    "剑士的基础攻击力大提升",
    "咒术士的基础攻击力提升",
    "剑士的基础攻击力超大提升",
    "咒术士的基础攻击力大提升",
    "魔导士的基础攻击力提升",
    "咒术士的基础攻击力超大提升",
    "魔导士的基础攻击力大提升",
    "魔导士的基础攻击力超大提升",
};

// Prices above 2^31 - 1 stay 64-bit.
inline constexpr std::array<int64_t, kItemCount> item_price = {
    30000,    200000,    200000,    200000,     300000,     450000,      2000000,     2000000,
    2000000,  3000000,   4500000,   7200000,    20000000,   20000000,    20000000,    45000000,
    72000000, 120000000, 720000000, 1200000000, 2200000000, 12000000000, 22000000000, 220000000000};

inline constexpr bool isItemIndex(int n) {
  return n >= 0 && n < kItemCount;
}

// The saved key of item n: "key_item_tap_1" for n = 1. Throws std::out_of_range outside 0..23.
inline std::string itemKey(int n) {
  const ItemPlace& p = item_place.at(static_cast<std::size_t>(n));
  return itemKey(kItemLineNames[static_cast<std::size_t>(p.line)], p.tier);
}

}  // namespace pelmira
