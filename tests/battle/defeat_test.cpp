// The defeat: its timeline from the killing hit, the victory poses and music, the save of the next
// enemy and the change of screen, the closing picture after the last enemy, and a defeat that the
// process does not live through.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/shell/application.h"
#include "tap_fixture.h"

namespace pelmira {
namespace {

class DefeatTest : public TapTest {
 protected:
  // A screen of enemy `enemy_no` with 1 hit point left, defeated by one tap on it at `speed`.
  Game& defeat(int enemy_no, float speed = 1.0f) {
    store().setInteger(enemy_no, keys::kEnemyNo);
    writeSavedPair(store(), keys::kEnemyHpPair, 1);
    Game& game = buildPlaying();
    game.battle.speed = speed;
    scriptTap();
    game.hits.enemyClick(game.battle.enemy->position());
    EXPECT_TRUE(game.battle.syouri_flg);
    heard.clear();
    elapsed_ = 0.0;
    return game;
  }

  // The time since the killing hit at which `seen` first holds, stepping frames.
  std::optional<double> at(const std::function<bool()>& seen, double limit = 30.0) {
    const std::optional<double> more = timeUntil(seen, limit - elapsed_);
    if (!more) return std::nullopt;
    elapsed_ += *more;
    return elapsed_;
  }

  bool heardLine(const std::string& line) const {
    return std::find(heard.begin(), heard.end(), line) != heard.end();
  }

  double elapsed_ = 0.0;
};

TEST_F(DefeatTest, TheTimelineFromTheKillingHit) {
  Game& game = defeat(1);
  EXPECT_EQ(game.battle.bg->numberOfRunningActions(), 0u);  // the refill-and-save timer ended
  EXPECT_FALSE(game.hits.life_bar[0]->isVisible());
  EXPECT_FALSE(game.hits.life_bar[1]->isVisible());
  Sprite* flash = game.battle.taosu_bg;
  EXPECT_WITHIN_A_FRAME(at([&] { return flash->isVisible(); }), 6.0);
  EXPECT_EQ(flash->color(), kWhite);
  EXPECT_WITHIN_A_FRAME(at([&] { return flash->opacity() == 255; }), 6.2);
  EXPECT_WITHIN_A_FRAME(at([&] { return flash->opacity() == 0; }), 6.4);
  EXPECT_WITHIN_A_FRAME(at([&] { return flash->opacity() > 0; }), 7.4);
  EXPECT_WITHIN_A_FRAME(at([&] { return !flash->isVisible(); }), 7.8);
  EXPECT_WITHIN_A_FRAME(at([&] { return game.battle.enemy->opacity() < 255; }), 9.0);
  EXPECT_NE(game.battle.enemy->position().x, 50.0f);  // shaking
  // The last step of the fade truncates to 0 a frame before its end.
  const std::optional<double> faded = at([&] { return game.battle.enemy->opacity() == 0; });
  ASSERT_TRUE(faded.has_value());
  EXPECT_NEAR(*faded, 14.0, kFrame + 1e-6);
  EXPECT_WITHIN_A_FRAME(at([&] { return heardLine("music syouri.mp3 loop"); }), 16.0);
  // The pose's first cell shows with the next frame.
  EXPECT_WITHIN_A_FRAME(at([&] { return game.formation.korvel[27]->textureFile() == "korvel1_3.png"; }),
                        16.0 + kFrame);
  EXPECT_EQ(heard, (std::vector<std::string>{"stop_music", "music syouri.mp3 loop"}));
  EXPECT_WITHIN_A_FRAME(at([] { return Director::shared().isInTransition(); }), 23.0);
  EXPECT_EQ(Director::shared().transition()->color(), kBlack);
  EXPECT_WITHIN_A_FRAME(at([] { return !Director::shared().isInTransition(); }), 26.0);
}

// A unit's hit that lands during the sequence (its attack was under way at the defeat) pays at
// speed 1.0 even when the defeat came during an acceleration, and starts no second defeat: the
// timeline keeps counting from the killing hit.
TEST_F(DefeatTest, AHitDuringTheSequenceLandsAtSpeedOneAndStartsNoSecondDefeat) {
  Game& game = defeat(1, 2.0f);
  EXPECT_EQ(game.battle.speed, 1.0f);
  AppController& app = AppController::shared();
  run(5.0);
  elapsed_ = 5.0;
  const int64_t coins = app.progress().goald();
  Random::script({kDrawHalf});
  game.hits.drawDamage(2, {200.0f, 300.0f});  // a warrior at level 1: spread 100, 200 at speed 2
  EXPECT_EQ(app.progress().goald(), coins + 100);
  EXPECT_EQ(game.hits.lbl_damage[1]->string(), "100");
  EXPECT_EQ(app.progress().enemy_hp(), 0);
  Sprite* flash = game.battle.taosu_bg;
  EXPECT_WITHIN_A_FRAME(at([&] { return flash->isVisible(); }), 6.0);
  EXPECT_WITHIN_A_FRAME(at([&] { return game.battle.enemy->opacity() < 255; }), 9.0);
}

TEST_F(DefeatTest, TheShakeStopsAndEveryOccupiedSlotPosesInTurn) {
  store().setInteger(2, keys::korvelKbnCnt(1));  // two warriors
  store().setInteger(1, keys::korvelKbnCnt(5));  // one sorcerer
  Game& game = defeat(1);
  run(16.0 + kFrame);
  ASSERT_EQ(game.formation.korvel_cnt, 4);
  int posing = 0;
  for (int s = 0; s < Formation::kSlotCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (game.formation.korvel_kbn[i] == 0) {
      EXPECT_EQ(game.formation.korvel[i], nullptr);
      continue;
    }
    ++posing;
    EXPECT_EQ(game.formation.korvel[i]->textureFile(),
              "korvel" + std::to_string(game.formation.korvel_kbn[i]) + "_3.png")
        << s;
  }
  EXPECT_EQ(posing, 4);
  // Cells 0, 32, 64, 32 of the top row, 0.2 s each, over and over.
  Sprite* hero = game.formation.korvel[27];
  std::vector<float> xs;
  for (int step = 0; step < 8; ++step) {
    xs.push_back(hero->textureRect().origin.x);
    EXPECT_EQ(hero->textureRect().origin.y, 0.0f);
    run(0.2);
  }
  EXPECT_EQ(xs, (std::vector<float>{0, 32, 64, 32, 0, 32, 64, 32}));
  const Point shakeStop = game.battle.enemy->position();
  run(0.5);
  EXPECT_EQ(game.battle.enemy->position(), shakeStop);
}

TEST_F(DefeatTest, DefeatingEnemy3StoresEnemy4AtFullHitPointsBeforeTheScreenChanges) {
  Game& game = defeat(3);
  AppController& app = AppController::shared();
  app.progress().setGoald(777);
  EXPECT_EQ(game.battle.speed, 1.0f);
  run(23.0 - kFrame);
  EXPECT_EQ(store().integerForKey(keys::kEnemyNo), 3);
  frame();
  ASSERT_TRUE(Director::shared().isInTransition());
  UserDefaults::resetStandard();  // only what was synchronized
  EXPECT_EQ(store().integerForKey(keys::kEnemyNo), 4);
  EXPECT_EQ(readSavedPair(store(), keys::kEnemyHpPair), 9999999);
  EXPECT_EQ(readSavedPair(store(), keys::kGoaldPair), 777);
  Game& next = current();
  EXPECT_NE(&next, &game);
  EXPECT_EQ(next.battle.enemy_max_hp, 9999999);
  EXPECT_EQ(next.battle.enemy->textureFile(), "mon_160r.png");
  EXPECT_FALSE(next.battle.syouri_flg);
  // The new screen stops the victory music and starts a battle track at once.
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[heard.size() - 2], "stop_music");
  EXPECT_EQ(heard.back().rfind("music battle0", 0), 0u) << heard.back();
}

TEST_F(DefeatTest, DefeatingEnemy16KeepsItAtFullHitPointsAndShowsTheClosingPicture) {
  Game& game = defeat(16);
  AppController& app = AppController::shared();
  run(23.0 + kFrame);
  EXPECT_TRUE(game.battle.korekara->isVisible());
  EXPECT_FALSE(Director::shared().isInTransition());
  EXPECT_EQ(&current(), &game);
  EXPECT_EQ(app.progress().enemy_no(), 16);
  EXPECT_EQ(app.progress().enemy_hp(), 2222222222222);
  UserDefaults::resetStandard();
  EXPECT_EQ(store().integerForKey(keys::kEnemyNo), 16);
  EXPECT_EQ(readSavedPair(store(), keys::kEnemyHpPair), 2222222222222);
  // The screen stays, with the victory music, until the restart tap.
  run(30.0);
  EXPECT_EQ(&current(), &game);
  EXPECT_EQ(heard.back(), "music syouri.mp3 loop");
}

TEST_F(DefeatTest, EnteringTheBackgroundDuringTheDefeatSavesItAndTheNextLaunchsFirstHitDefeats) {
  defeat(3);
  run(5.0);
  AppController::shared().applicationDidEnterBackground(Application::shared());
  // The process ends before the next enemy is stored.
  UserDefaults::resetStandard();
  AppController::resetShared();
  useScreen(568);
  withoutHelp();
  EXPECT_EQ(store().integerForKey(keys::kEnemyNo), 3);
  EXPECT_EQ(readSavedPair(store(), keys::kEnemyHpPair), 0);

  Director::shared().replaceScene(Game::scene());
  frame();
  Game& again = current();
  AppController& app = AppController::shared();
  EXPECT_EQ(app.progress().enemy_no(), 3);
  EXPECT_EQ(app.progress().enemy_hp(), 0);
  EXPECT_FALSE(again.battle.syouri_flg);
  Random::reset();
  scriptTap();
  tap(again.battle.enemy->position());
  EXPECT_TRUE(again.battle.syouri_flg);
  EXPECT_EQ(app.progress().enemy_hp(), 0);
}

TEST_F(DefeatTest, SavedHitPointsBelowZeroDefeatTheEnemyAsTheScreenIsBuilt) {
  writeSavedPair(store(), keys::kEnemyHpPair, -5);
  Game& game = buildPlaying();
  EXPECT_TRUE(game.battle.syouri_flg);
  EXPECT_EQ(AppController::shared().progress().enemy_hp(), 0);
  run(23.0 + kFrame);
  ASSERT_TRUE(Director::shared().isInTransition());
  EXPECT_EQ(current().battle.enemy_max_hp, 520000);
}

TEST_F(DefeatTest, AnEnemyNumberAtTheIntegerLimitGoesOnToTheClosingPicture) {
  // A store that play never writes: no enemy sprite, hit points below 0, the largest 32-bit number.
  store().setInteger(std::numeric_limits<int32_t>::max(), keys::kEnemyNo);
  writeSavedPair(store(), keys::kEnemyHpPair, -5);
  Game& game = buildPlaying();
  ASSERT_TRUE(game.battle.syouri_flg);
  run(23.0 + kFrame);
  // The number after it is above 16, as for the sixteenth enemy.
  EXPECT_EQ(AppController::shared().progress().enemy_no(), 16);
  EXPECT_EQ(AppController::shared().progress().enemy_hp(), 2222222222222);
  EXPECT_TRUE(game.battle.korekara->isVisible());
}

}  // namespace
}  // namespace pelmira
