// The start-up steps of the battle screen that read and apply the saved state: loading it, the
// owned items, the damage done while away and the battle music.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "app/saved_pair.h"
#include "battle/battle_tables.h"
#include "battle/game.h"
#include "battle/item_lines.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/label.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

constexpr float kChestInterval = 60.0f;
constexpr std::array<int64_t, 3> kChestIntervalCut = {5, 10, 15};  // seconds per owned tier
constexpr int kStockMinutes = 30;
constexpr std::array<int64_t, 3> kStockMinutesCut = {2, 5, 8};  // minutes per owned tier
constexpr int kBattleTrackCount = 7;

int32_t clampToInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Game::loadSavedState() {
  AppController& app = AppController::shared();
  app.setDefaults(&UserDefaults::standard());
  const UserDefaults& d = *app.defaults();
  for (int k = 0; k < kKindCount; ++k) app.setCnt(k, d.integerForKey(keys::korvelKbnCnt(k)));
  for (int k = 0; k < kKindCount; ++k) app.setLv(k, d.integerForKey(keys::korvelKbnLv(k)));
  app.setTap_cnt(d.integerForKey(keys::kTapCnt));
  app.setAll_damage(readSavedPair(d, keys::kDamagePair));
  app.setGoald(readSavedPair(d, keys::kGoaldPair));
  app.setEnemy_no(d.integerForKey(keys::kEnemyNo));
  // A number outside 1..16 has no full hit points; its screen has no enemy either.
  enemy_max_hp = enemyHp(app.enemy_no()).value_or(0);
  app.setEnemy_hp(readSavedPair(d, keys::kEnemyHpPair));
  app.setFerver_cnt(d.integerForKey(keys::kFerverCnt));
  app.setFerver_date(d.dateForKey(keys::kFerverDate));
  app.setEnd_date(d.dateForKey(keys::kEndDate));
  app.setTweet_date(d.dateForKey(keys::kTweetDate));
  app.setBonus_cnt(d.integerForKey(keys::kBonusCnt));
  for (const ItemLine& line : kItemLines) {
    for (int tier = 1; tier <= 3; ++tier) {
      (this->*line.flags)[static_cast<std::size_t>(tier - 1)] = d.integerForKey(itemKey(line.name, tier));
    }
  }
}

void Game::applyOwnedItems() {
  damage_model.rebuildUnitDamage(damageItemFlags());

  // The products are taken in 64 bits so that a flag no purchase writes cannot overflow them.
  bonus_time = kChestInterval;
  for (std::size_t t = 0; t < 3; ++t) bonus_time -= static_cast<float>(kChestIntervalCut[t] * item_bonus[t]);

  AppController& app = AppController::shared();
  app.setFeaver_time(kStockMinutes);
  for (std::size_t t = 0; t < 3; ++t) {
    app.setFeaver_time(clampToInt32(app.feaver_time() - kStockMinutesCut[t] * item_ksk[t]));
  }
}

void Game::applyAwayDamage() {
  AppController& app = AppController::shared();
  // A missing date of the last save counts as no time away.
  const double end_date = app.end_date().value_or(Clock::shared().wallClock());
  int64_t sec_damage = 0;
  const int64_t d = damage_model.getOfflineDamage(roster(), end_date, sec_damage);
  app.setSec_damage(sec_damage);
  const auto applied = DamageModel::applyAwayDamage(d, app.enemy_hp(), app.goald(), app.all_damage());
  if (!applied) return;
  app.setEnemy_hp(applied->enemy_hp);
  app.setGoald(applied->goald);
  lbl_gold->setString(setKanma(app.goald()));
  app.setAll_damage(applied->all_damage);
  setLifeBar();
  showComment(setKanma(applied->amount) + " 的伤害");
}

void Game::startBattleMusic() {
  const float u = Random::uniform();
  const int n = static_cast<int>(u * static_cast<float>(kBattleTrackCount));
  // A draw of exactly 1.0 gives 7, which plays the first track as 0 does.
  const int track = n < kBattleTrackCount ? n + 1 : 1;
  char file[32];
  std::snprintf(file, sizeof file, "battle%02d.mp3", track);
  SoundEngine::shared().playBackgroundMusic(file, true);
}

}  // namespace pelmira
