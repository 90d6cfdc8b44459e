// Acceleration-time page (page 8): the stock's live text in the first row, refreshed at once and
// every 60 s by a timer on its upper label, three rows of fixed explanations, and the reset button.
#include <array>
#include <cstdint>

#include "battle/battle_layout.h"
#include "battle/forever.h"
#include "battle/rules/stock_page_text.h"
#include "battle/shop/menus.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/actions.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

constexpr int kLiveRow = 0;
constexpr int kResetRow = 4;
constexpr int kLiveFontSize = 14;
constexpr int kNoteFontSize = 10;
constexpr int kResetFontSize = 16;
constexpr double kLiveTextInterval = 60.0;

struct Note {
  const char* upper;
  const char* lower;
};
// Rows 1 to 3.
constexpr std::array<Note, 3> kNotes = {{
    {"加速力量最大持有数为5个", "离下次加速力量到最大剩余30分钟"},
    {"如果上面的数值记录有误、请点击按键更新时间", "让游戏内的时间复原吧"},
    {"更新时间的话会使加速力量全部丢失", "全部加速力量会在使用后进行更新"},
}};

}  // namespace

void Menus::showKskTime() {
  const StockPageText text = acceleration_.pageText();
  lbl_syouhinmei[kLiveRow]->setString(text.count);
  lbl_sec[kLiveRow]->setString(text.next);
}

void Menus::fillKskTimeRow(int i) {
  const auto r = static_cast<std::size_t>(i);
  const float y = layout::rowY(i);
  const float upperY = y + layout::kRowTextOffset;
  const float lowerY = y - layout::kRowTextOffset;
  lbl_nedan[r]->setVisible(false);
  menu_kyara[r]->setVisible(false);
  // Only the live row and the reset button keep their boxes.
  const bool boxes = i == kLiveRow || i == kResetRow;
  menu2_bg[r]->setVisible(boxes);
  menu2_bg[r + kRowCount]->setVisible(boxes);

  if (i == kLiveRow) {
    centre(lbl_syouhinmei[r], upperY, kLiveFontSize);
    centre(lbl_sec[r], lowerY, kLiveFontSize);
    // Written at once and every 60 s until the page's back button stops the label's actions.
    lbl_syouhinmei[r]->runAction(
        forever({CallFunc::create([this] { showKskTime(); }), DelayTime::create(kLiveTextInterval)}));
  } else if (i == kResetRow) {
    lbl_syouhinmei[r]->setString("更新游戏内时间");
    centre(lbl_syouhinmei[r], y, kResetFontSize);
    lbl_sec[r]->setString("");
  } else if (i < kResetRow) {
    const Note& note = kNotes[r - 1];
    lbl_syouhinmei[r]->setString(note.upper);
    centre(lbl_syouhinmei[r], upperY, kNoteFontSize);
    lbl_sec[r]->setString(note.lower);
    centre(lbl_sec[r], lowerY, kNoteFontSize);
  } else {
    lbl_syouhinmei[r]->setString("");
    lbl_sec[r]->setString("");
  }
}

}  // namespace pelmira
