// The header buttons of the battle page: the tweet with its daily reward, the leaderboard, the
// friend ranking, the sound switch and the other games.
#include "app/app_controller.h"
#include "battle/game.h"
#include "battle/roster.h"
#include "battle/rules/amount_math.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/system/clock.h"
#include "platform/system/link.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

// The reward is this many seconds of the party's damage per second.
constexpr int64_t kTweetRewardSeconds = 600;

}  // namespace

void Game::pressHeaderButton(int button) {
  switch (static_cast<HeaderButton>(button)) {
    case HeaderButton::Tweet:
      tweet();
      return;
    case HeaderButton::Leaderboard:
      playClick();
      app_.showGameCenter();
      return;
    case HeaderButton::FriendRanking:
      playClick();
      app_.showTwitterRank();
      return;
    case HeaderButton::SoundSwitch: {
      playClick();
      app_.volChange();
      const bool wasOn = header.sound[0]->isVisible();
      header.sound[0]->setVisible(!wasOn);
      header.sound[1]->setVisible(wasOn);
      return;
    }
    case HeaderButton::OtherGames:
      playClick();
      app_.showPivlor();
      return;
  }
}

void Game::tweet() {
  // The house banner shows in the screenshot; the banner timer decides again later.
  header.banner->setVisible(true);
  playClick();
  auto screenshot = app_.takeGrabScreenImage();
  if (app_.getTweetCoin()) payTweetReward();
  app_.twitter(tweetText(), linkAddress(Link::StorePage), std::move(screenshot));
}

void Game::payTweetReward() {
  // Not a hit: the reward is added without the cap of hits.
  const int64_t reward =
      saturatingMul(damage_model.getSecDamage(currentRoster(progress_)), kTweetRewardSeconds);
  progress_.setGoald(saturatingAdd(progress_.goald(), reward));
  header.lbl_gold->setString(header.setKanma(progress_.goald()));
  hits.showComment(header.setKanma(saturatingMul(damage_model.getSecDamage(currentRoster(progress_)),
                                                 kTweetRewardSeconds)) +
                   " 硬币入手！");
  progress_.saveTweetReward(Clock::shared().wallClock());
}

std::string Game::tweetText() const {
  return "【" + header.setKanma(int64_t{progress_.tap_cnt()}) + " 回 TAP造成 " +
         header.setKanma(progress_.all_damage()) + " 的伤害！！ 】完全免费游戏「Pelmira」";
}

}  // namespace pelmira
