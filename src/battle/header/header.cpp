// The header strip and its buttons, the house banner and the number text.
#include "battle/header/header.h"

#include "app/app_controller.h"
#include "battle/battle_layout.h"
#include "battle/screen_metrics.h"
#include "platform/engine/label.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {

// Builds the header's nodes on the battle layer and keeps plain pointers to them, which other code
// then uses: hits rewrite the gold label, and repeating timers run on the banner and three of the
// buttons. Creation must therefore come before a hit, a timer start or a banner change. The gold
// text is only a copy of the saved coins, so code that changes the coins must set it again.
void Header::createBanner() {
  const ScreenMetrics m = ScreenMetrics::current();
  banner = setSp("banner.png", {m.cx, layout::kBannerY}, 100, &layer_, "banner");
}

void Header::createHeader() {
  const ScreenMetrics m = ScreenMetrics::current();
  coin_bg =
      setTexBox({m.cx, layout::kHeaderY}, {m.width, layout::kHeaderHeight}, kBlack, 2, &layer_, "coin_bg");
  coin_bg->setOpacity(100);
  coin = setSp("coin_s.png", layout::kCoinIcon, 102, &layer_, "coin");
  lbl_gold = setLbl(setKanma(progress_.goald()), layout::kCoinLabel, 15, kWhite, 102, &layer_, "lbl_gold");
  // The left edge stays at kCoinLabel, so a longer number grows to the right.
  lbl_gold->setAnchorPoint({0.0f, 0.5f});

  auto button = [&](const char* file, Point point, const char* name) {
    Sprite* sprite = setSp(file, point, 20, &layer_, name);
    sprite->setScale(layout::kHeaderButtonScale);
    return sprite;
  };
  twitter = button("twitter.png", layout::kTwitterButton, "twitter");
  twitter_freand = button("twitter_rank.png", layout::kTwitterRankButton, "twitter_freand");
  star = button("star.png", layout::kStarButton, "star");
  // Both sound pictures share one point, so one must be hidden.
  sound[0] = button("title_sound1.png", layout::kSoundButton, "sound[0]");
  sound[1] = button("title_sound2.png", layout::kSoundButton, "sound[1]");
  // Exactly one of the two sound pictures shows: the second one when the effects are off.
  if (progress_.se_vol() != 0.0f) {
    sound[1]->setVisible(false);
  } else {
    sound[0]->setVisible(false);
  }
  othergame = button("othergame.png", layout::kOtherGameButton, "othergame");
}

std::string Header::setKanma(int64_t v) const {
  return fmt.format(v);
}

void Header::changeBanner() {
  // Only the visibility changes; the node has to stay, because the repeating timer that makes this
  // call runs on it.
  banner->setVisible(!app_.showFutterBanner());
}

}  // namespace pelmira
