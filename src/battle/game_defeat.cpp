// The defeat sequence and the change to the next enemy: two white flashes, the enemy shaking and
// fading out, the victory poses with the victory music, then the next enemy's screen (or, after the
// last enemy, the closing picture). Times below are seconds after the killing hit; none follows speed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/game.h"
#include "battle/rules/enemy_tables.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/actions.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr double kFlashesAfter = 6.0;
constexpr double kFlashFade = 0.2;
constexpr double kBetweenFlashes = 1.0;
constexpr float kShake = 4.0f;
constexpr double kShakeStep = 0.05;
constexpr double kFadeOutAfter = 0.2;
constexpr double kFadeOut = 5.0;
constexpr double kPosesAfterFade = 2.0;
constexpr double kNextEnemyAfterPoses = 7.0;
constexpr double kSceneFade = 3.0;

// The victory pose: cells 0, 1, 2, 1 of the top row of the kind's victory sheet.
const std::vector<Rect> kPoseCells = {{{0.0f, 0.0f}, {32.0f, 32.0f}},
                                      {{32.0f, 0.0f}, {32.0f, 32.0f}},
                                      {{64.0f, 0.0f}, {32.0f, 32.0f}},
                                      {{32.0f, 0.0f}, {32.0f, 32.0f}}};
constexpr double kPoseFrame = 0.2;

}  // namespace

// At 0: the stop signal, and the flashes at 6.0 and 7.4.
void Game::enemyTaosu() {
  battle.syouri_flg = true;
  battle.bg->stopAllActions();  // no refill and no periodic save until the next screen
  battle.taosu_bg->stopAllActions();
  battle.taosu_bg->setVisible(false);
  battle.taosu_bg->setColor(kWhite);
  hits.life_bar[0]->setVisible(false);
  hits.life_bar[1]->setVisible(false);
  battle.speed = 1.0f;
  battle.taosu_bg->runAction(
      Sequence::create({DelayTime::create(kFlashesAfter), Show::create(), FadeIn::create(kFlashFade),
                        FadeOut::create(kFlashFade), DelayTime::create(kBetweenFlashes),
                        FadeIn::create(kFlashFade), FadeOut::create(kFlashFade), Hide::create(),
                        DelayTime::create(kBetweenFlashes), CallFunc::create([this] { delEnemy(); })}));
}

// At 8.8: the enemy shakes and fades out from 9.0 to 14.0.
void Game::delEnemy() {
  battle.taosu_bg->stopAllActions();
  auto then =
      Sequence::create({DelayTime::create(kFadeOutAfter), FadeOut::create(kFadeOut),
                        DelayTime::create(kPosesAfterFade), CallFunc::create([this] { showSyouri(); })});
  if (!battle.enemy) {
    // A screen without an enemy still keeps the sequence's timing.
    battle.bg->runAction(then);
    return;
  }
  battle.enemy->runAction(RepeatForever::create(Sequence::create(
      {MoveBy::create(kShakeStep, {-kShake, 0.0f}), MoveBy::create(kShakeStep, {kShake, 0.0f})})));
  battle.enemy->runAction(then);
}

// At 16.0: every occupied slot poses, the victory music plays.
void Game::showSyouri() {
  if (battle.enemy) battle.enemy->stopAllActions();
  for (int s = 0; s < Formation::kSlotCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const int kind = formation.korvel_kbn[i];
    if (kind < 1 || kind > 6 || !formation.korvel[i]) continue;
    formation.korvel[i]->stopAllActions();
    const std::string sheet = "korvel" + std::to_string(kind) + "_3.png";
    formation.korvel[i]->runAction(
        RepeatForever::create(Animate::create(Animation::fromCells(sheet, kPoseCells, kPoseFrame))));
  }
  SoundEngine& music = SoundEngine::shared();
  music.stopBackgroundMusic();
  music.playBackgroundMusic("syouri.mp3", true);
  battle.bg->runAction(
      Sequence::create({DelayTime::create(kNextEnemyAfterPoses), CallFunc::create([this] { nextEnemy(); })}));
}

// At 23.0: the next enemy is saved, then its screen fades in through black until 26.0. After the
// last enemy it is fought again: the closing picture waits for the restart tap.
void Game::nextEnemy() {
  // In 64 bits: a stored number at the 32-bit limit goes on past the table instead of wrapping.
  int64_t next = int64_t{progress_.enemy_no()} + 1;
  // A number below the table (a store that play never writes) starts again at the first enemy.
  if (next < kFirstEnemy) next = kFirstEnemy;
  if (next > kLastEnemy) {
    progress_.setEnemy_no(kLastEnemy);
    battle.korekara->setVisible(true);
    progress_.setEnemy_hp(*enemyHp(kLastEnemy));
    progress_.dataSave();
    return;
  }
  const int enemy_no = static_cast<int>(next);
  progress_.setEnemy_no(enemy_no);
  progress_.setEnemy_hp(*enemyHp(enemy_no));
  // Saved first: the new screen loads its state from the store.
  progress_.dataSave();
  Director::shared().replaceScene(scene(), kSceneFade, kBlack);
}

}  // namespace pelmira
