// The progress's reads and writes of the store, in the order each one keeps.
#include "progress/progress.h"

#include <cmath>
#include <limits>

#include "platform/store/user_defaults.h"
#include "platform/system/calendar.h"
#include "platform/system/clock.h"
#include "progress/saved_keys.h"
#include "progress/saved_pair.h"

namespace pelmira {
namespace {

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
constexpr int32_t kFirstEnemyHp = 200000;
constexpr int kFullStock = 5;

}  // namespace

UserDefaults& Progress::useStore() {
  defaults_ = &UserDefaults::standard();
  return *defaults_;
}

bool Progress::writeFirstLaunchValuesIfDue() {
  UserDefaults& d = useStore();
  init_kbn_ = d.integerForKey(keys::kInitKbn);
  if (init_kbn_ != 0) return false;

  d.setInteger(1, keys::kInitKbn);
  d.setFloat(0.5f, keys::kBgmVol);
  d.setFloat(0.5f, keys::kSeVol);
  for (int k = 0; k < kKindCount; ++k) d.setInteger(0, keys::korvelKbnCnt(k));
  for (int k = 0; k < kKindCount; ++k) d.setInteger(1, keys::korvelKbnLv(k));
  d.setInteger(0, keys::kTapCnt);
  writeSavedPair(d, keys::kDamagePair, 0);
  writeSavedPair(d, keys::kGoaldPair, 0);
  d.setInteger(1, keys::kEnemyNo);
  writeSavedPair(d, keys::kEnemyHpPair, kFirstEnemyHp);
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
  return true;
}

void Progress::reloadAndMigrate() {
  UserDefaults& d = useStore();
  bgm_vol_ = d.floatForKey(keys::kBgmVol);
  se_vol_ = d.floatForKey(keys::kSeVol);

  const double version = d.floatForKey(keys::kVersion);
  if (version < kVersion11) {
    // Muted in memory only: the stored version stays, so such a store is muted at every launch.
    bgm_vol_ = 0.0f;
    se_vol_ = 0.0f;
  } else if (version < kVersion12) {
    d.setFloat(kCurrentVersion, keys::kVersion);
    d.setInteger(kFullStock, keys::kFerverCnt);
    d.setDate(now(), keys::kFerverDate);
    d.setInteger(0, keys::kReview);
    d.synchronize();
  }

  review_ = truncateToInt(d.floatForKey(keys::kReview));
}

void Progress::load() {
  const UserDefaults& d = useStore();
  for (int k = 0; k < kKindCount; ++k) setCnt(k, d.integerForKey(keys::korvelKbnCnt(k)));
  for (int k = 0; k < kKindCount; ++k) setLv(k, d.integerForKey(keys::korvelKbnLv(k)));
  tap_cnt_ = d.integerForKey(keys::kTapCnt);
  all_damage_ = readSavedPair(d, keys::kDamagePair);
  goald_ = readSavedPair(d, keys::kGoaldPair);
  enemy_no_ = d.integerForKey(keys::kEnemyNo);
  enemy_hp_ = readSavedPair(d, keys::kEnemyHpPair);
  ferver_cnt_ = d.integerForKey(keys::kFerverCnt);
  ferver_date_ = d.dateForKey(keys::kFerverDate);
  end_date_ = d.dateForKey(keys::kEndDate);
  tweet_date_ = d.dateForKey(keys::kTweetDate);
  bonus_cnt_ = d.integerForKey(keys::kBonusCnt);
}

void Progress::dataSave() {
  UserDefaults& d = useStore();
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

void Progress::saveStock() {
  UserDefaults& d = useStore();
  d.setInteger(ferver_cnt_, keys::kFerverCnt);
  d.setDate(ferver_date_, keys::kFerverDate);
  d.synchronize();
}

void Progress::resetStock(double now) {
  UserDefaults& d = useStore();
  d.setDate(now, keys::kFerverDate);
  d.setInteger(0, keys::kFerverCnt);
  d.synchronize();
  ferver_cnt_ = d.integerForKey(keys::kFerverCnt);
  ferver_date_ = d.dateForKey(keys::kFerverDate);
}

void Progress::saveTweetReward(double now) {
  UserDefaults& d = useStore();
  // The coins are saved with the date: a reward marked paid is never lost to a killed process.
  d.setDate(now, keys::kTweetDate);
  writeSavedPair(d, keys::kGoaldPair, goald_);
  d.synchronize();
  tweet_date_ = now;
}

void Progress::saveVolumes() {
  // The store held since the last fetch, not fetched again.
  if (defaults_ == nullptr) return;
  defaults_->setFloat(bgm_vol_, keys::kBgmVol);
  defaults_->setFloat(se_vol_, keys::kSeVol);
  defaults_->synchronize();
}

}  // namespace pelmira
