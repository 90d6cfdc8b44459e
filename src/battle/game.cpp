#include "battle/game.h"

#include "app/app_controller.h"
#include "battle/battle_layout.h"
#include "battle/rules/enemy_tables.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/scene.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {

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

Game::Game()
    : header(*this),
      acceleration(*this, battle),
      menus(*this, header, damage_model, items, acceleration),
      hits(*this, battle, damage_model, header, menus, [this] { enemyTaosu(); }),
      formation(*this, battle, hits),
      chest(*this, battle, acceleration, hits, header, damage_model),
      purchases(damage_model, items, header, menus, formation, chest, hits) {}

Game::~Game() = default;

bool Game::init() {
  AppController& app = AppController::shared();
  setTouchEnabled(true);
  // The previous screen's victory music may still be playing.
  SoundEngine::shared().stopBackgroundMusic();
  app.showBanner(false);
  app.showBanner2(false);
  header.createBanner();

  battle.speed = 1.0f;
  Random::seed(static_cast<unsigned>(Clock::shared().time()));
  battle.syouri_flg = false;

  loadSavedState();
  applyOwnedItems();

  createBackground();
  setEnemy();
  formation.setKorvel();
  chest.createChest();
  chest.startDraws();
  for (int s = 0; s < Formation::kSlotCount; ++s) formation.setKorvelTex(s);
  hits.createDamageLabels();
  hits.createLifeBar();
  hits.setLifeBar();
  header.createHeader();
  menus.createTabBar();
  menus.createMenuFrame();
  menus.createMenuRows();
  menus.createItemArrows();
  menus.createEncyclopedia();
  menus.showMenu(false);
  menus.createHelpPicture();
  menus.showSetumei(app.setumei_flg());
  hits.createTapEffects();
  hits.createComment();
  acceleration.createStock();

  applyAwayDamage();
  startRefillTimer();
  app.setStart_flg(true);
  startBattleMusic();
  header.startBannerTimer();
  for (int tier = 1; tier <= 3; ++tier) {
    if (items.item_tap[static_cast<std::size_t>(tier - 1)] == 1) hits.startSupportTimer(tier);
  }
  createClosingPicture();
  return true;
}

void Game::setEnemy() {
  AppController& app = AppController::shared();
  const int enemy_no = app.enemy_no();
  const auto file = enemyFile(enemy_no);
  if (!file) return;
  battle.enemy = app.setSp(nullptr, *file, {layout::enemyX(enemy_no), layout::kEnemyY}, 3, this, "enemy");
}

}  // namespace pelmira
