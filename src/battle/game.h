// The battle screen: one layer that is the whole game while it runs, built anew for every enemy.
//
// Game::scene() makes a scene holding one new Game; building it runs init(), which loads the saved
// state, applies the owned items, creates every node of the screen, applies the damage done while
// away and starts the screen's timers and battle music. Afterwards everything happens through the
// touch handler and through timers, which are engine actions on the screen's own nodes.
//
// Game is the composition root: it takes the application controller and its progress (the saved
// game values) once and hands each component what it uses. Each concern of the screen is a
// component below that owns its fields under their own names (game.formation.korvel_kbn,
// game.menus.page_no). The components are plain members, not nodes: every node of the screen is a
// child of this one layer, created in the fixed order of init(), since nodes of equal z are drawn
// in the order added. Game itself keeps the timers, the touch entry and the defeat.
//
// Ownership: the layer owns all of its nodes as children; the node fields are plain pointers to
// them and stay valid for the layer's lifetime (a battle screen never removes a node). The scene
// owns the layer; the application controller outlives every battle screen. Units: points (origin
// bottom left), seconds. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/screen_fields.h"
#include "battle/battle_state.h"
#include "battle/chest/chest.h"
#include "battle/formation/formation.h"
#include "battle/header/header.h"
#include "battle/hits/hits.h"
#include "battle/rules/damage_model.h"
#include "battle/shop/items.h"
#include "battle/shop/menus.h"
#include "battle/shop/purchases.h"
#include "battle/stock/acceleration.h"
#include "battle/touch/touch_target.h"
#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/touch.h"

namespace pelmira {

class AppController;
class Progress;
class Scene;

class Game : public Layer, public InspectableScreen {
 public:
  // A new scene holding one new battle screen as its only child.
  static std::shared_ptr<Scene> scene();
  // A new battle screen, already built by init().
  static std::shared_ptr<Game> create();

  Game();
  ~Game() override;

  // --- Start-up (game.cpp) ---------------------------------------------------------------------
  // Builds the screen in its fixed order; true once built.
  bool init();
  // Creates the sprite of the current enemy into battle.enemy; nothing for a number outside 1..16.
  void setEnemy();

  // --- Touch dispatch (touch/touch_dispatch.cpp) -----------------------------------------------------
  void touchesBegan(const std::vector<Touch>& touches) override;
  // What a touch at `p` (engine points) reaches on the open page, by the handler's order of tests
  // and gates (chest shown, row cover hidden, ...); None when it reaches nothing. The help picture
  // and the victory state are handled before this by touchesBegan.
  TouchTarget touchTarget(Point p) const;
  // The tweet text: the tap count and the total damage as number texts.
  std::string tweetText() const;
  // The daily tweet reward: 600 seconds of damage in coins, a message, the date saved at once.
  void payTweetReward();

  // --- Defeat and next enemy (game_defeat.cpp) ------------------------------------------------------
  // enemyTaosu can run inside init, from its first setLifeBar, when the saved hit points are below
  // 0; only the nodes made before the life bar (bg, taosu_bg, enemy, bonus_enemy, the formation,
  // lbl_damage, life_bar) exist then.
  void enemyTaosu();
  void delEnemy();
  void showSyouri();
  void nextEnemy();

  // --- Inspection (game_fields_dump.cpp) --------------------------------------------------------
  // "game", for inspection dumps.
  const char* screenName() const override { return "game"; }
  // Appends the screen's number fields to `out` by field name: arrays as lists, the item flags
  // as "items": {"sensi": [..], ...}, and the working damage table as "unit_damage".
  void appendFields(Json& out) const override;

  // Declared before the components, which are handed them (members are built in declared order).
 private:
  AppController& app_;  // the service bridges, the advertising, the screen metrics and the flags
  Progress& progress_;  // the saved game values

 public:
  // --- The components, in the order they are made ----------------------------------------------
  BattleState battle;
  DamageModel damage_model;  // the working damage table (unit_damage) and the damage arithmetic
  Items items;
  Header header;
  Menus menus;
  Formation formation;
  Chest chest;
  Acceleration acceleration;
  Hits hits;
  Purchases purchases;

 private:
  // Start-up steps (game_startup.cpp).
  void loadSavedState();
  void applyOwnedItems();
  void applyAwayDamage();
  void startBattleMusic();

  // The nodes of the fight itself, in the screen's creation order (game_nodes.cpp).
  void createBackground();
  void createClosingPicture();

  // Every timer of the screen except the formation's, the chest's and the defeat's (game_timers.cpp).
  void startRefillTimer();
  void startBannerTimer();
  void startSupportTimer(int tier);  // tier 1..3 of the support-attack line

  // Touch dispatch helpers (touch_*.cpp).
  TouchTarget battlePageTarget(Point p) const;
  TouchTarget menuPageTarget(Point p) const;
  void actOn(const TouchTarget& target, Point p);
  void openTab(int tab);
  void pressHeaderButton(int button);
  void tweet();
  void pressBackButton();
  void turnItemPage(int arrow);
  void pressRow(int row);
  void pressOtherPageRow(int row);
  void playClick() const;
};

}  // namespace pelmira
