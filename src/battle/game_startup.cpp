// The start-up steps of the battle screen that read and apply the saved state: loading it, the
// owned items, the damage done while away and the battle music.
#include <cstdio>

#include "battle/game.h"
#include "battle/rules/enemy_tables.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/label.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr int kBattleTrackCount = 7;

}  // namespace

void Game::loadSavedState() {
  progress_.load();
  // A number outside 1..16 has no full hit points; its screen has no enemy either.
  battle.enemy_max_hp = enemyHp(progress_.enemy_no()).value_or(0);
  items.loadOwnedFlags(*progress_.defaults());
}

void Game::applyOwnedItems() {
  damage_model.rebuildUnitDamage(items.damageItemFlags());
  chest.bonus_time = items.chestInterval();
  progress_.setFeaver_time(items.stockMinutes());
}

void Game::applyAwayDamage() {
  // A missing date of the last save counts as no time away.
  const double end_date = progress_.end_date().value_or(Clock::shared().wallClock());
  int64_t sec_damage = 0;
  const int64_t d = damage_model.getOfflineDamage(currentRoster(progress_), end_date, sec_damage);
  progress_.setSec_damage(sec_damage);
  const auto applied =
      DamageModel::applyAwayDamage(d, progress_.enemy_hp(), progress_.goald(), progress_.all_damage());
  if (!applied) return;
  progress_.setEnemy_hp(applied->enemy_hp);
  progress_.setGoald(applied->goald);
  header.lbl_gold->setString(header.setKanma(progress_.goald()));
  progress_.setAll_damage(applied->all_damage);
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
