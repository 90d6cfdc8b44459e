// The timers of the battle screen that the screen itself starts: the stock refill with the
// periodic save, the banner rotation and the support attacks. Each is an engine action on one of
// the screen's nodes and ends with it; none of these intervals follows the speed.
#include <array>
#include <initializer_list>

#include "battle/forever.h"
#include "battle/game.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr double kRefillInterval = 60.0;
constexpr double kBannerInterval = 180.0;
// Intervals of the support attacks of tiers 1, 2 and 3.
constexpr std::array<double, 3> kSupportInterval = {2.1, 1.1, 0.5};

std::shared_ptr<Action> forever(std::initializer_list<FiniteActionPtr> steps) {
  return Repeat::create(Sequence::create(steps), kForever);
}

}  // namespace

void Game::startRefillTimer() {
  battle.bg->runAction(
      forever({DelayTime::create(kRefillInterval), CallFunc::create([this] { acceleration.setFerver(); }),
               CallFunc::create([this] { progress_.dataSave(); })}));
}

void Game::startBannerTimer() {
  header.banner->runAction(
      forever({CallFunc::create([this] { header.changeBanner(); }), DelayTime::create(kBannerInterval)}));
}

void Game::startSupportTimer(int tier) {
  Sprite* const hosts[3] = {header.twitter, header.star, header.twitter_freand};
  const auto i = static_cast<std::size_t>(tier - 1);
  hosts[i]->runAction(
      forever({DelayTime::create(kSupportInterval[i]), CallFunc::create([this] { hits.autoTap(); })}));
}

}  // namespace pelmira
