// The reward of a tapped chest: a tenth of the coins, an acceleration, 300 seconds of damage per
// second, or 7777 coins. Coins from a chest are not a hit: they pass the cap of hits.
#include <string>

#include "battle/chest/chest.h"
#include "battle/header/header.h"
#include "battle/hits/hits.h"
#include "battle/roster.h"
#include "battle/rules/amount_math.h"
#include "battle/rules/damage_model.h"
#include "battle/stock/acceleration.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

enum Reward { kTenthOfCoins = 1, kAcceleration = 2, kSecondsOfDamage = 3, kLuckyCoins = 4 };

constexpr double kCoinShare = 0.1;
constexpr int64_t kDamageSeconds = 300;
constexpr int64_t kLuckyAmount = 7777;
constexpr const char* kCoinsSuffix = " 硬币入手！";

}  // namespace

void Chest::payReward() {
  switch (bonus_kbn) {
    case kTenthOfCoins: {
      // The coins already hold this tap's damage.
      const int64_t g = truncateToInt64(static_cast<double>(progress_.goald()) * kCoinShare);
      addCoins(g);
      hits_.showComment(header_.setKanma(g) + kCoinsSuffix);
      return;
    }
    case kAcceleration:
      if (acceleration_.ksk->isVisible()) {
        hits_.showComment("什么都没有发生");
      } else {
        acceleration_.startAcceleration();
        hits_.showComment("加速模式突入！！");
      }
      return;
    case kSecondsOfDamage:
      addCoins(saturatingMul(damage_model_.getSecDamage(currentRoster(progress_)), kDamageSeconds));
      hits_.showComment(header_.setKanma(saturatingMul(damage_model_.getSecDamage(currentRoster(progress_)),
                                                       kDamageSeconds)) +
                        kCoinsSuffix);
      return;
    case kLuckyCoins:
      addCoins(kLuckyAmount);
      hits_.showComment(header_.setKanma(kLuckyAmount) + kCoinsSuffix);
      return;
    default:
      return;  // a draw of exactly 1.0: no reward, no message
  }
}

void Chest::addCoins(int64_t coins) {
  progress_.setGoald(saturatingAdd(progress_.goald(), coins));
  header_.lbl_gold->setString(header_.setKanma(progress_.goald()));
}

}  // namespace pelmira
