// The player's progress: every game value that outlives a battle screen, with its load from and its
// save to the user-defaults store side by side (progress.cpp). The launch writes the first-launch
// values and migrates an older store; each battle screen loads the game values and changes them in
// play; dataSave writes the whole set. The application controller owns the one instance and hands
// it on; the battle screen's item flags are its own, not kept here.
//
// Properties: a getter named after the value and a setter "set" + the name with its first letter in
// capitals (goald() / setGoald(v), tap_cnt() / setTap_cnt(v)). Amounts are signed 64-bit; dates are
// seconds since the epoch, std::nullopt meaning no date. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "progress/unit_kinds.h"

namespace pelmira {

class UserDefaults;

class Progress {
 public:
  // --- Launch --------------------------------------------------------------------------------------
  // Reads "key_init_kbn"; when it is 0, writes every first-launch value in its order and
  // synchronizes. True when it wrote them (the first battle screen then shows the help picture).
  bool writeFirstLaunchValuesIfDue();
  // The volumes read back, a store below version 1.1 muted in memory, one below 1.2 migrated
  // (full stock, review asked again), then "key_review".
  void reloadAndMigrate();

  // --- Battle screen ---------------------------------------------------------------------------------
  // Reads the game values in their order: counts, levels, taps, damage, coins, enemy, hit points,
  // stock and its date, the date of the last save, the tweet date, chests.
  void load();
  // Writes the whole saved set (counts, levels, taps, damage, coins, enemy, hit points, stock and
  // its date, the time now as "key_end_date", chests, volumes) and synchronizes. end_date is kept.
  // The synchronize commits, in the same one transaction, every key written to the store since the
  // last one (a bought item's key).
  void dataSave();
  // The stock and its date, saved at once (a refill).
  void saveStock();
  // The stock emptied and its period restarted at `now`, saved at once and read back.
  void resetStock(double now);
  // The tweet reward paid at `now`: its date and the coins saved at once, then kept in tweet_date.
  void saveTweetReward(double now);
  // Both volumes saved at once; nothing before a store has been fetched (no launch, no screen).
  void saveVolumes();

  // Points defaults() at the shared store, as every writer does before it writes, and returns it.
  UserDefaults& useStore();

  // --- Per-kind arrays, kind index k = 0..5 (not checked: callers pass 0..5) ----------------------
  int getLv(int k) const { return korvel_kbn_lv_[k]; }
  void setLv(int k, int lv) { korvel_kbn_lv_[k] = lv; }
  // Units owned; kind 0's count is the factor of the damage done while away.
  int getCnt(int k) const { return korvel_kbn_cnt_[k]; }
  void setCnt(int k, int cnt) { korvel_kbn_cnt_[k] = cnt; }

  // --- Properties ------------------------------------------------------------------------------------
  // The shared store once fetched (null before); it outlives the calls made through it.
  UserDefaults* defaults() const { return defaults_; }
  void setDefaults(UserDefaults* defaults) { defaults_ = defaults; }
  int init_kbn() const { return init_kbn_; }  // 0 until the first-launch values are written
  void setInit_kbn(int v) { init_kbn_ = v; }
  float bgm_vol() const { return bgm_vol_; }  // 0.5 on, 0 off
  void setBgm_vol(float v) { bgm_vol_ = v; }
  float se_vol() const { return se_vol_; }
  void setSe_vol(float v) { se_vol_ = v; }
  int tap_cnt() const { return tap_cnt_; }  // taps on the enemy
  void setTap_cnt(int v) { tap_cnt_ = v; }
  int enemy_no() const { return enemy_no_; }  // 1..16
  void setEnemy_no(int v) { enemy_no_ = v; }
  int64_t enemy_hp() const { return enemy_hp_; }
  void setEnemy_hp(int64_t v) { enemy_hp_ = v; }
  int64_t all_damage() const { return all_damage_; }
  void setAll_damage(int64_t v) { all_damage_ = v; }
  int64_t goald() const { return goald_; }  // coins
  void setGoald(int64_t v) { goald_ = v; }
  int bonus_cnt() const { return bonus_cnt_; }  // treasure chests obtained
  void setBonus_cnt(int v) { bonus_cnt_ = v; }
  // The acceleration stock ("ferver"; the same word is spelt "feaver" in feaver_time).
  int ferver_cnt() const { return ferver_cnt_; }  // 0..5, as of ferver_date
  void setFerver_cnt(int v) { ferver_cnt_ = v; }
  std::optional<double> ferver_date() const { return ferver_date_; }  // start of the refill period
  void setFerver_date(std::optional<double> v) { ferver_date_ = v; }
  int feaver_time() const { return feaver_time_; }  // minutes per stock, from the owned items
  void setFeaver_time(int v) { feaver_time_ = v; }
  // The last save before the current battle screen was built.
  std::optional<double> end_date() const { return end_date_; }
  void setEnd_date(std::optional<double> v) { end_date_ = v; }
  int64_t sec_damage() const { return sec_damage_; }  // damage per second while away
  void setSec_damage(int64_t v) { sec_damage_ = v; }
  std::optional<double> tweet_date() const { return tweet_date_; }  // the last tweet reward
  void setTweet_date(std::optional<double> v) { tweet_date_ = v; }
  // "key_review" as read at launch (1: do not ask for a review again).
  int review() const { return review_; }

 private:
  UserDefaults* defaults_ = nullptr;
  int init_kbn_ = 0;
  float bgm_vol_ = 0.0f;
  float se_vol_ = 0.0f;
  int tap_cnt_ = 0;
  int enemy_no_ = 0;
  int64_t enemy_hp_ = 0;
  int64_t all_damage_ = 0;
  int64_t goald_ = 0;
  int bonus_cnt_ = 0;
  std::array<int, kKindCount> korvel_kbn_lv_{};
  std::array<int, kKindCount> korvel_kbn_cnt_{};
  int ferver_cnt_ = 0;
  std::optional<double> ferver_date_;
  std::optional<double> end_date_;
  int64_t sec_damage_ = 0;
  std::optional<double> tweet_date_;
  int review_ = 0;
  int feaver_time_ = 0;
};

}  // namespace pelmira
