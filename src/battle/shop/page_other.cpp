// Other page (page 5): six centred captions on the rows' middle lines: review, the maker's page,
// other games, help, credits and the acceleration-time page.
#include <array>

#include "battle/battle_layout.h"
#include "battle/shop/menus.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

constexpr std::array<const char*, Menus::kRowCount> kCaptions = {"对游戏的评价", "游戏官网", "其他游戏",
                                                                 "游戏方法",     "信用",     "加速时间确认"};
// The first caption is the longest; it is set smaller to fit its row.
constexpr int kFirstCaptionFontSize = 18;
constexpr int kCaptionFontSize = 20;

}  // namespace

void Menus::fillOtherRow(int i) {
  const auto r = static_cast<std::size_t>(i);
  lbl_syouhinmei[r]->setString(kCaptions[r]);
  centre(lbl_syouhinmei[r], layout::rowY(i), i == 0 ? kFirstCaptionFontSize : kCaptionFontSize);
  lbl_nedan[r]->setVisible(false);
  lbl_sec[r]->setVisible(false);
  menu_kyara[r]->setVisible(false);
}

}  // namespace pelmira
