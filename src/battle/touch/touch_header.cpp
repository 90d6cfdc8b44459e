// The header buttons of the battle page: the tweet with its daily reward, the leaderboard, the
// friend ranking, the sound switch and the other games.
#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "app/saved_pair.h"
#include "battle/click_sound.h"
#include "battle/game.h"
#include "battle/roster.h"
#include "battle/rules/amount_math.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/link.h"

namespace pelmira {
namespace {

// The reward is this many seconds of the party's damage per second.
constexpr int64_t kTweetRewardSeconds = 600;

}  // namespace

void Game::pressHeaderButton(int button) {
  AppController& app = AppController::shared();
  switch (static_cast<HeaderButton>(button)) {
    case HeaderButton::Tweet:
      tweet();
      return;
    case HeaderButton::Leaderboard:
      playClick();
      app.showGameCenter();
      return;
    case HeaderButton::FriendRanking:
      playClick();
      app.showTwitterRank();
      return;
    case HeaderButton::SoundSwitch: {
      playClick();
      app.volChange();
      header.switchSoundPicture();
      return;
    }
    case HeaderButton::OtherGames:
      playClick();
      app.showPivlor();
      return;
  }
}

void Game::tweet() {
  AppController& app = AppController::shared();
  // The house banner shows in the screenshot; the banner timer decides again later.
  header.showHouseBanner();
  playClick();
  auto screenshot = app.takeGrabScreenImage();
  if (app.getTweetCoin()) payTweetReward();
  app.twitter(tweetText(), linkAddress(Link::StorePage), std::move(screenshot));
}

void Game::payTweetReward() {
  AppController& app = AppController::shared();
  // Not a hit: the reward is added without the cap of hits.
  const int64_t reward = saturatingMul(damage_model.getSecDamage(currentRoster()), kTweetRewardSeconds);
  app.setGoald(saturatingAdd(app.goald(), reward));
  header.showGoald(app.goald());
  hits.showComment(header.setKanma(reward) + " 硬币入手！");
  // The coins are saved with the date: a reward marked paid is never lost to a killed process.
  app.setDefaults(&UserDefaults::standard());
  const double now = Clock::shared().wallClock();
  app.defaults()->setDate(now, keys::kTweetDate);
  writeSavedPair(*app.defaults(), keys::kGoaldPair, app.goald());
  app.defaults()->synchronize();
  app.setTweet_date(now);
}

std::string Game::tweetText() const {
  const AppController& app = AppController::shared();
  return "【" + header.setKanma(int64_t{app.tap_cnt()}) + " 回 TAP造成 " + header.setKanma(app.all_damage()) +
         " 的伤害！！ 】完全免费游戏「Pelmira」";
}

}  // namespace pelmira
