// The treasure chest: its draws and the tap on it.
#include "battle/chest/chest.h"

#include <limits>

#include "battle/battle_layout.h"
#include "battle/battle_state.h"
#include "battle/hits/hits.h"
#include "battle/screen_metrics.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/actions.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"
#include "platform/system/random.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr float kDrawChances = 5.0f;  // one draw in five shows the chest
constexpr float kRewardKinds = 4.0f;
constexpr float kLowestY = 100.0f;
constexpr float kHeightRange = 350.0f;
constexpr double kShownSeconds = 13.0;

}  // namespace

void Chest::createChest() {
  bonus_enemy = setSp("mon_019.png", layout::kChestStart, 11, &layer_, "bonus_enemy");
  bonus_enemy->setVisible(false);
}

void Chest::startDraws() {
  // bonus_time is read at every arming: an item bought meanwhile shortens the next wait, not this one.
  bonus_enemy->runAction(Sequence::create(
      {DelayTime::create(static_cast<double>(bonus_time)), CallFunc::create([this] { bonusHantei(); })}));
}

void Chest::bonusHantei() {
  bonus_enemy->stopAllActions();
  // Drawn every time, also when nothing can show.
  const int r = static_cast<int>(Random::uniform() * kDrawChances);
  if (r != 0 || acceleration_.ksk->isVisible() || battle_.syouri_flg) {
    startDraws();
    return;
  }
  const float u1 = Random::uniform();
  const float u2 = Random::uniform();
  bonus_enemy->setPosition({u1 * ScreenMetrics::current().width, u2 * kHeightRange + kLowestY});
  bonus_enemy->setVisible(true);
  bonus_kbn = static_cast<int32_t>(Random::uniform() * kRewardKinds + 1.0f);
  bonus_enemy->runAction(Sequence::create({DelayTime::create(kShownSeconds), Hide::create(),
                                           DelayTime::create(static_cast<double>(bonus_time)),
                                           CallFunc::create([this] { bonusHantei(); })}));
}

void Chest::bonusClick(Point p) {
  // Its actions go on: they still hide it and draw again at the same moments.
  bonus_enemy->setVisible(false);
  hits_.tapFlashHit(p);
  payReward();
  if (progress_.bonus_cnt() < std::numeric_limits<int32_t>::max()) {
    progress_.setBonus_cnt(progress_.bonus_cnt() + 1);
  }
}

}  // namespace pelmira
