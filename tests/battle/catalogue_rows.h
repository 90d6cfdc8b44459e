// The shop's 24 items as a player meets them, written out row by row: the saved key, the name and
// the description on the item page, and the price. Tests compare the game's catalogue with these.
#pragma once

#include <array>
#include <cstdint>

namespace pelmira {

struct CatalogueRow {
  const char* key;
  const char* name;
  const char* desc;
  int64_t price;
};

// By shop index: page 10 holds rows 0-5, page 11 rows 6-11, page 12 rows 12-17, page 13 rows 18-23.
inline constexpr std::array<CatalogueRow, 24> kCatalogueRows = {{
    {"key_item_sensi_1", "长剑", "战士的基础攻击力上升", 30000},
    {"key_item_tap_1", "援护攻击稀", "偶尔自动提升", 200000},
    {"key_item_ksk_1", "安乐的宝石", "加速力量积蓄速度少许提升", 200000},
    {"key_item_bonus_1", "护符", "宝箱的出现频率少许提升", 200000},
    {"key_item_sensi_2", "誓约胜利之剑", "战士的基础攻击力大幅提升", 300000},
    {"key_item_mahou_1", "魔术的入门书", "魔法使的基础攻击力提升", 450000},
    {"key_item_tap_2", "援护攻击偶", "偶尔自动TAP", 2000000},
    {"key_item_ksk_2", "魔力的宝石", "加速力量更容易积蓄", 2000000},
    {"key_item_bonus_2", "幸运的护符", "宝箱的出现频率上升", 2000000},
    {"key_item_sensi_3", "传说之剑", "战士的基础攻击力超大提升", 3000000},
    {"key_item_mahou_2", "上级魔术书", "魔法使的基础攻击力大提升", 4500000},
    {"key_item_kensi_1", "曲刀", "剑士的基础攻击力提升", 7200000},
    {"key_item_tap_3", "援护攻击频", "频繁的自动提升", 20000000},
    {"key_item_ksk_3", "祈导的宝石", "加速力量超容易积蓄", 20000000},
    {"key_item_bonus_3", "激运的护符", "宝箱的出现频率超大提升", 20000000},
    {"key_item_mahou_3", "超级魔术书", "魔法使的基础攻击力超大提升", 45000000},
    {"key_item_kensi_2", "ST", "剑士的基础攻击力大提升", 72000000},
    {"key_item_jujutu_1", "黑水晶", "咒术士的基础攻击力提升", 120000000},
    {"key_item_kensi_3", "占星指环", "剑士的基础攻击力超大提升", 720000000},
    {"key_item_jujutu_2", "暗水晶", "咒术士的基础攻击力大提升", 1200000000},
    {"key_item_madou_1", "地之魔导书", "魔导士的基础攻击力提升", 2200000000},
    {"key_item_jujutu_3", "暗黑水晶", "咒术士的基础攻击力超大提升", 12000000000},
    {"key_item_madou_2", "空之魔导书", "魔导士的基础攻击力大提升", 22000000000},
    {"key_item_madou_3", "天之魔导书", "魔导士的基础攻击力超大提升", 220000000000},
}};

}  // namespace pelmira
