// Data page (page 3): the tap count, the total damage, the enemy's hit points and the chest count,
// a caption over a centred value in each of the first four rows; the last two rows are hidden.
#include <array>
#include <string>

#include "battle/battle_layout.h"
#include "battle/header/header.h"
#include "battle/rules/enemy_tables.h"
#include "battle/shop/menus.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr int kDataRowCount = 4;
constexpr std::array<const char*, kDataRowCount> kCaptions = {"TAP回数：", "总伤害：", "怪物的ＨＰ：",
                                                              "宝箱获得回数："};

}  // namespace

void Menus::fillDataRow(int i) {
  const auto r = static_cast<std::size_t>(i);
  if (i >= kDataRowCount) {
    hideRow(i);
    return;
  }
  std::string value;
  switch (i) {
    case 0:
      value = header_.setKanma(progress_.tap_cnt());
      break;
    case 1:
      value = header_.setKanma(progress_.all_damage());
      break;
    case 2:
      // An enemy number outside 1..16 has no full hit points to show.
      value = header_.setKanma(progress_.enemy_hp()) + " / " +
              header_.setKanma(enemyHp(progress_.enemy_no()).value_or(0));
      break;
    default:
      value = header_.setKanma(progress_.bonus_cnt());
      break;
  }
  lbl_syouhinmei[r]->setString(kCaptions[r]);
  lbl_nedan[r]->setString(value);
  centre(lbl_nedan[r], layout::rowY(i), layout::kRowFontSize);
  lbl_sec[r]->setVisible(false);
  menu_kyara[r]->setVisible(false);
}

}  // namespace pelmira
