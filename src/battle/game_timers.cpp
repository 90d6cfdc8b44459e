// The timer the battle screen itself keeps: the stock refill with the periodic save, an engine
// action on the background that ends with it (or with the defeat). It does not follow the speed.
#include "battle/forever.h"
#include "battle/game.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr double kRefillInterval = 60.0;

}  // namespace

void Game::startRefillTimer() {
  battle.bg->runAction(
      forever({DelayTime::create(kRefillInterval), CallFunc::create([this] { acceleration.setFerver(); }),
               CallFunc::create([this] { progress_.dataSave(); })}));
}

}  // namespace pelmira
