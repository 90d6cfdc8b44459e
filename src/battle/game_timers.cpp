// The timers of the battle screen that the screen itself starts: the stock refill with the
// periodic save and the banner rotation. Each is an engine action on one of the screen's nodes and
// ends with it; neither interval follows the speed.
#include "app/app_controller.h"
#include "battle/forever.h"
#include "battle/game.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

constexpr double kRefillInterval = 60.0;
constexpr double kBannerInterval = 180.0;

}  // namespace

void Game::startRefillTimer() {
  battle.bg->runAction(
      forever({DelayTime::create(kRefillInterval), CallFunc::create([this] { acceleration.setFerver(); }),
               CallFunc::create([] { AppController::shared().dataSave(); })}));
}

void Game::startBannerTimer() {
  header.banner->runAction(
      forever({CallFunc::create([this] { header.changeBanner(); }), DelayTime::create(kBannerInterval)}));
}

}  // namespace pelmira
