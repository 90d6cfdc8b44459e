// A running acceleration: its start from the stock or from a chest, and its end.
#include "battle/stock/acceleration.h"

#include "battle/battle_layout.h"
#include "battle/battle_state.h"
#include "battle/rules/stock_refill.h"
#include "platform/engine/actions.h"
#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "platform/system/clock.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr float kFastSpeed = 2.0f;
constexpr float kNormalSpeed = 1.0f;
constexpr double kDuration = 60.0;  // real time, whatever the speed
constexpr std::uint8_t kTintOpacity = 64;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

void Acceleration::kskStart() {
  progress_.setFerver_cnt(progress_.ferver_cnt() - 1);
  // Spending from a full stock starts the period toward the next one now.
  if (progress_.ferver_cnt() == kFullStock - 1) progress_.setFerver_date(Clock::shared().wallClock());
  for (Sprite* icon : sp_ferver) icon->setVisible(false);
  startAcceleration();
}

void Acceleration::startAcceleration() {
  battle_.speed = kFastSpeed;
  ksk->setVisible(true);
  ksk->runAction(Sequence::create({DelayTime::create(kDuration), CallFunc::create([this] { kskEnd(); })}));
  battle_.taosu_bg->setOpacity(kTintOpacity);
  battle_.taosu_bg->setColor(layout::kBlue);
  battle_.taosu_bg->setVisible(true);
}

void Acceleration::kskEnd() {
  ksk->stopAllActions();
  battle_.taosu_bg->setVisible(false);
  battle_.taosu_bg->setOpacity(kOpaque);
  battle_.taosu_bg->setColor(kWhite);
  battle_.speed = kNormalSpeed;
  // Only icons of the stock are shown; the others keep what the last refill gave them.
  const int stock = progress_.ferver_cnt();
  for (int i = 0; i < kStockIconCount && i < stock; ++i)
    sp_ferver[static_cast<std::size_t>(i)]->setVisible(true);
  ksk->setVisible(false);
}

}  // namespace pelmira
