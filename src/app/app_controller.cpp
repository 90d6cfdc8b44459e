#include "app/app_controller.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/saved_keys.h"
#include "app/saved_pair.h"
#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/ad_icon_view.h"
#include "platform/shell/window.h"
#include "platform/store/user_defaults.h"
#include "platform/system/calendar.h"
#include "platform/system/clock.h"
#include "platform/system/repeating_timer.h"
#include "progress/enemies.h"

namespace pelmira {
namespace {

std::unique_ptr<AppController>& sharedInstance() {
  static std::unique_ptr<AppController> instance;
  return instance;
}

double now() {
  return Clock::shared().wallClock();
}

// Truncates toward zero; a value beyond the int range (which no stored integer gives) saturates
// instead of being undefined.
int truncateToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// The stored versions compare in double precision: 1.2 saved as a float widens to
// 1.2000000476837158 and counts as current; 1.1 widens to 1.100000023841858 and migrates.
constexpr double kVersion11 = 1.1;
constexpr double kVersion12 = 1.2;
constexpr float kCurrentVersion = 1.2f;

}  // namespace

AppController& AppController::shared() {
  auto& instance = sharedInstance();
  if (!instance) instance = std::make_unique<AppController>();
  return *instance;
}

void AppController::resetShared() {
  sharedInstance().reset();
}

AppController::AppController() = default;

AppController::~AppController() {
  // The dialog advertisement wait calls back into this object.
  if (auto timer = dialogWait_.lock()) timer->invalidate();
}

void AppController::setWindow(std::shared_ptr<Window> window) {
  window_ = std::move(window);
}

void AppController::dataSave() {
  defaults_ = &UserDefaults::standard();
  UserDefaults& d = *defaults_;
  for (int k = 0; k < kKindCount; ++k) d.setInteger(korvel_kbn_cnt_[k], keys::korvelKbnCnt(k));
  for (int k = 0; k < kKindCount; ++k) d.setInteger(korvel_kbn_lv_[k], keys::korvelKbnLv(k));
  d.setInteger(tap_cnt_, keys::kTapCnt);
  writeSavedPair(d, keys::kDamagePair, all_damage_);
  writeSavedPair(d, keys::kGoaldPair, goald_);
  d.setInteger(enemy_no_, keys::kEnemyNo);
  writeSavedPair(d, keys::kEnemyHpPair, enemy_hp_);
  d.setInteger(ferver_cnt_, keys::kFerverCnt);
  d.setDate(ferver_date_, keys::kFerverDate);
  d.setDate(now(), keys::kEndDate);  // end_date itself keeps the time the battle screen loaded
  d.setInteger(bonus_cnt_, keys::kBonusCnt);
  d.setFloat(se_vol_, keys::kSeVol);
  d.setFloat(bgm_vol_, keys::kBgmVol);
  d.synchronize();
}

void AppController::writeFirstLaunchValuesIfDue() {
  defaults_ = &UserDefaults::standard();
  UserDefaults& d = *defaults_;
  init_kbn_ = d.integerForKey(keys::kInitKbn);
  if (init_kbn_ != 0) return;

  d.setInteger(1, keys::kInitKbn);
  d.setFloat(0.5f, keys::kBgmVol);
  d.setFloat(0.5f, keys::kSeVol);
  for (int k = 0; k < kKindCount; ++k) d.setInteger(0, keys::korvelKbnCnt(k));
  for (int k = 0; k < kKindCount; ++k) d.setInteger(1, keys::korvelKbnLv(k));
  d.setInteger(0, keys::kTapCnt);
  writeSavedPair(d, keys::kDamagePair, 0);
  writeSavedPair(d, keys::kGoaldPair, 0);
  d.setInteger(1, keys::kEnemyNo);
  writeSavedPair(d, keys::kEnemyHpPair, *enemyHp(kFirstEnemy));
  d.setInteger(0, keys::kFerverCnt);
  d.setDate(now(), keys::kFerverDate);
  d.setDate(now(), keys::kEndDate);
  d.setInteger(0, keys::kPlayCnt);
  d.setInteger(0, keys::kReview);
  tweet_date_ = Calendar::oneDayEarlier(now());  // so the tweet reward is due on the first day
  d.setDate(tweet_date_, keys::kTweetDate);
  d.setInteger(0, keys::kBonusCnt);
  d.setFloat(kCurrentVersion, keys::kVersion);
  d.synchronize();

  init_kbn_ = 1;
  setumei_flg_ = true;
}

void AppController::reloadAndMigrate() {
  defaults_ = &UserDefaults::standard();
  UserDefaults& d = *defaults_;
  bgm_vol_ = d.floatForKey(keys::kBgmVol);
  se_vol_ = d.floatForKey(keys::kSeVol);

  const double version = d.floatForKey(keys::kVersion);
  if (version < kVersion11) {
    // Muted in memory only: the stored version stays, so such a store is muted at every launch.
    bgm_vol_ = 0.0f;
    se_vol_ = 0.0f;
  } else if (version < kVersion12) {
    d.setFloat(kCurrentVersion, keys::kVersion);
    d.setInteger(5, keys::kFerverCnt);
    d.setDate(now(), keys::kFerverDate);
    d.setInteger(0, keys::kReview);
    d.synchronize();
  }

  review_ = truncateToInt(d.floatForKey(keys::kReview));
}

}  // namespace pelmira
