#include "battle/game.h"

#include "app/app_controller.h"
#include "battle/battle_layout.h"
#include "battle/battle_tables.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/actions.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

// "Forever" for the endless timers: the largest repeat count.
constexpr std::uint32_t kForever = 4294967295u;
constexpr double kRefillInterval = 60.0;
constexpr double kBannerInterval = 180.0;
// Intervals of the support attacks of tiers 1, 2 and 3.
constexpr std::array<double, 3> kSupportInterval = {2.1, 1.1, 0.5};

std::shared_ptr<Action> forever(std::initializer_list<FiniteActionPtr> steps) {
  return Repeat::create(Sequence::create(steps), kForever);
}

}  // namespace

std::shared_ptr<Scene> Game::scene() {
  auto scene = Scene::create();
  scene->addChild(create());
  return scene;
}

std::shared_ptr<Game> Game::create() {
  auto game = std::make_shared<Game>();
  game->init();
  return game;
}

Game::Game() = default;
Game::~Game() = default;

bool Game::init() {
  AppController& app = AppController::shared();
  setTouchEnabled(true);
  // The previous screen's victory music may still be playing.
  SoundEngine::shared().stopBackgroundMusic();
  app.showBanner(false);
  app.showBanner2(false);
  createBanner();

  speed = 1.0f;
  Random::seed(static_cast<unsigned>(Clock::shared().time()));
  page_no = 0;
  syouri_flg = false;

  loadSavedState();
  applyOwnedItems();

  createBackground();
  setEnemy();
  setKorvel();
  createChest();
  startChestTimer();
  for (int s = 0; s < kSlotCount; ++s) setKorvelTex(s);
  createDamageLabels();
  createLifeBar();
  setLifeBar();
  createHeader();
  createTabBar();
  createMenuFrame();
  createMenuRows();
  createItemArrows();
  createEncyclopedia();
  showMenu(false);
  createHelpPicture();
  showSetumei(app.setumei_flg());
  createTapEffects();
  createComment();
  createStock();

  applyAwayDamage();
  startRefillTimer();
  app.setStart_flg(true);
  startBattleMusic();
  startBannerTimer();
  for (int tier = 1; tier <= 3; ++tier) {
    if (item_tap[static_cast<std::size_t>(tier - 1)] == 1) startSupportTimer(tier);
  }
  createClosingPicture();
  return true;
}

void Game::setEnemy() {
  AppController& app = AppController::shared();
  const int enemy_no = app.enemy_no();
  const auto file = enemyFile(enemy_no);
  if (!file) return;
  enemy = app.setSp(nullptr, *file, {layout::enemyX(enemy_no), layout::kEnemyY}, 3, this, "enemy");
}

void Game::showSetumei(bool s) {
  if (s) {
    setumei->setVisible(true);
    bg2->setVisible(true);
    modoru[0]->setVisible(false);
    modoru[1]->setVisible(false);
    lbl_modoru->setVisible(false);
  } else {
    // The back button is left alone: the caller re-shows an open page.
    setumei->setVisible(false);
    bg2->setVisible(false);
  }
}

void Game::changeBanner() {
  banner->setVisible(!AppController::shared().showFutterBanner());
}

void Game::startChestTimer() {
  bonus_enemy->runAction(Sequence::create(
      {DelayTime::create(static_cast<double>(bonus_time)), CallFunc::create([this] { bonusHantei(); })}));
}

void Game::startRefillTimer() {
  bg->runAction(forever({DelayTime::create(kRefillInterval), CallFunc::create([this] { setFerver(); }),
                         CallFunc::create([] { AppController::shared().dataSave(); })}));
}

void Game::startBannerTimer() {
  banner->runAction(
      forever({CallFunc::create([this] { changeBanner(); }), DelayTime::create(kBannerInterval)}));
}

void Game::startSupportTimer(int tier) {
  Sprite* const hosts[3] = {twitter, star, twitter_freand};
  const auto i = static_cast<std::size_t>(tier - 1);
  hosts[i]->runAction(
      forever({DelayTime::create(kSupportInterval[i]), CallFunc::create([this] { autoTap(); })}));
}

Roster Game::roster() const {
  const AppController& app = AppController::shared();
  Roster r;
  for (int k = 0; k < kKindCount; ++k) {
    r.cnt[static_cast<std::size_t>(k)] = app.getCnt(k);
    r.lv[static_cast<std::size_t>(k)] = app.getLv(k);
  }
  return r;
}

DamageItemFlags Game::damageItemFlags() const {
  return {item_sensi, item_mahou, item_kensi, item_jujutu, item_madou};
}

}  // namespace pelmira
