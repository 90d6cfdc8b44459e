/*
 * Assembles a battle screen and brings it to the point where it runs by itself. The constructor
 * only wires the components to one another; init() then resets the fight's state, loads the saved
 * values, creates the nodes and starts the timers. nextEnemy() comes back through scene() for a
 * further enemy, whose number and hit points reach the new screen through the saved progress.
 */
#include "battle/game.h"

#include "app/app_controller.h"
#include "battle/battle_layout.h"
#include "battle/rules/enemy_tables.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/scene.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "progress/progress.h"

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

// Members are built in the order the class declares them, so menus is handed acceleration before
// that exists. A component's constructor may keep such a reference but must not use it yet.
Game::Game()
    : app_(AppController::shared()),
      progress_(app_.progress()),
      header(*this, progress_, app_),
      menus(*this, progress_, app_, header, damage_model, items, acceleration),
      formation(*this, progress_, battle, hits),
      chest(*this, progress_, battle, acceleration, hits, header, damage_model),
      acceleration(*this, progress_, battle, menus, hits),
      hits(*this, progress_, app_, battle, damage_model, header, menus, [this] { enemyTaosu(); }),
      purchases(progress_, damage_model, items, header, menus, formation, chest, hits,
                [this](int tier) { startSupportTimer(tier); }) {}

Game::~Game() = default;

bool Game::init() {
  setTouchEnabled(true);
  // The previous screen's victory music may still be playing.
  SoundEngine::shared().stopBackgroundMusic();
  app_.showBanner(false);
  app_.showBanner2(false);
  header.createBanner();

  // The formation divides its durations by speed, so it needs a nonzero value before a unit's
  // cycle starts.
  battle.speed = 1.0f;
  Random::seed(static_cast<unsigned>(Clock::shared().time()));
  menus.page_no = 0;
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
  // This can already set off enemyTaosu(), which hides both life bars, so createLifeBar() has to
  // come first.
  hits.setLifeBar();
  header.createHeader();
  menus.createTabBar();
  menus.createMenuFrame();
  menus.createMenuRows();
  menus.createItemArrows();
  menus.createEncyclopedia();
  menus.showMenu(false);
  menus.createHelpPicture();
  menus.showSetumei(app_.setumei_flg());
  hits.createTapEffects();
  hits.createComment();
  acceleration.createStock();

  applyAwayDamage();
  startRefillTimer();
  app_.setStart_flg(true);
  startBattleMusic();
  startBannerTimer();
  for (int tier = 1; tier <= 3; ++tier) {
    // Tiers count from 1 and the array from 0: tier 2 reads item_tap[1].
    if (items.item_tap[static_cast<std::size_t>(tier - 1)] == 1) startSupportTimer(tier);
  }
  createClosingPicture();
  return true;
}

void Game::setEnemy() {
  const int enemy_no = progress_.enemy_no();
  const auto file = enemyFile(enemy_no);
  // Without a picture battle.enemy keeps its value, which is why attackAnm() and delEnemy() test
  // it for null.
  if (!file) return;
  battle.enemy = setSp(*file, {layout::enemyX(enemy_no), layout::kEnemyY}, 3, this, "enemy");
}

}  // namespace pelmira
