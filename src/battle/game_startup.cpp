// The start-up steps of the battle screen that read and apply the saved state: loading it, the
// owned items, the damage done while away and the battle music.
#include <cstdio>

#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "app/saved_pair.h"
#include "battle/game.h"
#include "battle/rules/enemy_tables.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/label.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

constexpr int kBattleTrackCount = 7;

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
  battle.enemy_max_hp = enemyHp(app.enemy_no()).value_or(0);
  app.setEnemy_hp(readSavedPair(d, keys::kEnemyHpPair));
  app.setFerver_cnt(d.integerForKey(keys::kFerverCnt));
  app.setFerver_date(d.dateForKey(keys::kFerverDate));
  app.setEnd_date(d.dateForKey(keys::kEndDate));
  app.setTweet_date(d.dateForKey(keys::kTweetDate));
  app.setBonus_cnt(d.integerForKey(keys::kBonusCnt));
  items.loadOwnedFlags(d);
}

void Game::applyOwnedItems() {
  damage_model.rebuildUnitDamage(items.damageItemFlags());
  chest.setInterval(items.chestInterval());
  AppController::shared().setFeaver_time(items.stockMinutes());
}

void Game::applyAwayDamage() {
  AppController& app = AppController::shared();
  // A missing date of the last save counts as no time away.
  const double end_date = app.end_date().value_or(Clock::shared().wallClock());
  int64_t sec_damage = 0;
  const int64_t d = damage_model.getOfflineDamage(currentRoster(), end_date, sec_damage);
  app.setSec_damage(sec_damage);
  const auto applied = DamageModel::applyAwayDamage(d, app.enemy_hp(), app.goald(), app.all_damage());
  if (!applied) return;
  app.setEnemy_hp(applied->enemy_hp);
  app.setGoald(applied->goald);
  header.showGoald(app.goald());
  app.setAll_damage(applied->all_damage);
  hits.setLifeBar();
  hits.showComment(header.setKanma(applied->amount) + " 的伤害");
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
