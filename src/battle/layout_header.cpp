// Node creation of the header (coin strip, coin count, five buttons) and of the tab bar.
#include <array>

#include "battle/battle_layout.h"
#include "battle/game.h"
#include "battle/screen_metrics.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

// Entry i is the caption of tab i, so the order here is the order on the bar. The size is tied to
// kTabCount: an extra caption would not compile, but a missing one would leave a null pointer at
// the end.
constexpr std::array<const char*, Game::kTabCount> kTabCaptions = {"同伴", "等级", "道具",
                                                                   "数据", "图鉴", "其他"};

}  // namespace

void Game::createHeader() {
  AppController& app = AppController::shared();
  const ScreenMetrics m = ScreenMetrics::current();
  coin_bg = app.setTexBox(nullptr, {m.cx, layout::kHeaderY}, {m.width, layout::kHeaderHeight}, kBlack, 2,
                          this, "coin_bg");
  coin_bg->setOpacity(100);
  coin = app.setSp(nullptr, "coin_s.png", layout::kCoinIcon, 102, this, "coin");
  // The text is taken from the coins at this moment; a later change of the coins needs the label
  // set again.
  lbl_gold =
      app.setLbl(nullptr, setKanma(app.goald()), layout::kCoinLabel, 15, kWhite, 102, this, "lbl_gold");
  // Anchored at the middle of its left edge, the count keeps its start beside the coin and grows
  // to the right as digits are added.
  lbl_gold->setAnchorPoint({0.0f, 0.5f});

  // Gives the buttons one common scale and returns the sprite, so that the caller can store it in
  // its field.
  auto button = [&](const char* file, Point point, const char* name) {
    Sprite* sprite = app.setSp(nullptr, file, point, 20, this, name);
    sprite->setScale(layout::kHeaderButtonScale);
    return sprite;
  };
  twitter = button("twitter.png", layout::kTwitterButton, "twitter");
  twitter_freand = button("twitter_rank.png", layout::kTwitterRankButton, "twitter_freand");
  star = button("star.png", layout::kStarButton, "star");
  // Both sound pictures sit on the same point, so switching between them is a matter of visibility
  // alone.
  sound[0] = button("title_sound1.png", layout::kSoundButton, "sound[0]");
  sound[1] = button("title_sound2.png", layout::kSoundButton, "sound[1]");
  // Exactly one of the two sound pictures shows: the second one when the effects are off.
  if (app.se_vol() != 0.0f) {
    sound[1]->setVisible(false);
  } else {
    sound[0]->setVisible(false);
  }
  othergame = button("othergame.png", layout::kOtherGameButton, "othergame");
}

// Builds the bar in three passes: frames, fills, captions. All of them get the same 100, so
// nothing but the creation order here tells which belongs on top; keep the passes in this order.
void Game::createTabBar() {
  AppController& app = AppController::shared();
  for (int i = 0; i < kTabCount; ++i) {
    menu_bg[static_cast<std::size_t>(i)] =
        app.setTexBox(nullptr, {layout::tabX(i), layout::kTabY}, layout::kTabFrame, kWhite, 100, this,
                      fieldName("menu_bg", i));
  }
  for (int i = 0; i < kTabCount; ++i) {
    // The fills use the second half of menu_bg: tab 1 has its frame at index 1 and its fill at
    // index 7, both at tabX(1).
    menu_bg[static_cast<std::size_t>(kTabCount + i)] =
        app.setTexBox(nullptr, {layout::tabX(i), layout::kTabY}, layout::kTabFill, layout::kMenuBlue, 100,
                      this, fieldName("menu_bg", kTabCount + i));
  }
  for (int i = 0; i < kTabCount; ++i) {
    menu_lbl[static_cast<std::size_t>(i)] =
        app.setLbl(nullptr, kTabCaptions[static_cast<std::size_t>(i)], {layout::tabX(i), layout::kTabY}, 12,
                   kWhite, 100, this, fieldName("menu_lbl", i));
  }
}

}  // namespace pelmira
