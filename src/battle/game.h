// The battle screen: one layer that is the whole game while it runs, built anew for every enemy.
//
// Game::scene() makes a scene holding one new Game; building it runs init(), which loads the saved
// state, applies the owned items, creates every node of the screen, applies the damage done while
// away and starts the screen's timers and battle music. Afterwards everything happens through the
// touch handler and through timers, which are engine actions on the screen's own nodes.
//
// Ownership: the layer owns all of its nodes as children; the node fields below are plain pointers
// to them and stay valid for the layer's lifetime (a battle screen never removes a node). The
// scene owns the layer. Units: points (origin bottom left), seconds. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_fields.h"
#include "battle/damage_model.h"
#include "battle/roster.h"
#include "battle/touch_target.h"
#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/touch.h"
#include "platform/system/number_formatter.h"

namespace pelmira {

class Label;
class Scene;
class Sprite;

class Game : public Layer, public InspectableScreen {
 public:
  static constexpr int kSlotCount = 55;         // formation slots
  static constexpr int kDamageLabelCount = 65;  // ring of damage numbers
  static constexpr int kTapEffectCount = 30;    // ring of tap flashes
  static constexpr int kRowCount = 6;           // menu rows
  static constexpr int kTabCount = 6;           // tab bar
  static constexpr int kEnemyCount = 16;        // enemies 1..16
  static constexpr int kStockIconCount = 5;     // acceleration stock icons

  // A new scene holding one new battle screen as its only child.
  static std::shared_ptr<Scene> scene();
  // A new battle screen, already built by init().
  static std::shared_ptr<Game> create();

  Game();
  ~Game() override;

  // --- Start-up (game.cpp) ---------------------------------------------------------------------
  // Builds the screen in its fixed order; true once built.
  bool init();
  // Creates the sprite of the current enemy into `enemy`; nothing for a number outside 1..16.
  void setEnemy();
  // YES shows the help picture over the dark backdrop and hides the back button; NO hides both.
  void showSetumei(bool s);
  // One step of the footer ad rotation; the house banner shows only while no icon row does.
  void changeBanner();

  // --- Hit display and life bar (hit_display.cpp) ----------------------------------------------
  // A tap on the enemy at `p` (scene points): squash, tap flash, one hit of kind 0.
  void enemyClick(Point p);
  // One support attack: a tap at a random point of the enemy's picture, not counted as a tap.
  void autoTap();
  // One hit of hit kind `kind` (0..6) shown from `pos`: amount, sound, number, hit points, coins.
  void drawDamage(int kind, Point pos);
  // Places and colours the hit-point bar; starts the defeat once the hit points are below 0.
  void setLifeBar();
  // Number text with the digits grouped by threes (",###").
  std::string setKanma(int64_t v) const;
  // A message rising from the lower middle of the screen; replaces one still on show.
  void showComment(const std::string& t);

  // --- Touch dispatch (touch_dispatch.cpp) -----------------------------------------------------
  void touchesBegan(const std::vector<Touch>& touches) override;

  // --- Defeat and next enemy (defeat.cpp) ------------------------------------------------------
  // enemyTaosu can run inside init, from its first setLifeBar, when the saved hit points are below
  // 0; only the nodes made before the life bar (bg, taosu_bg, enemy, bonus_enemy, the formation,
  // lbl_damage, life_bar) exist then.
  void enemyTaosu();
  void delEnemy();
  void showSyouri();
  void nextEnemy();

  // --- Formation (formation.cpp) ---------------------------------------------------------------
  // Fills korvel_kbn, korvel_wait and korvel_cnt from the counts owned.
  void setKorvel();
  // Creates the sprites of slot s (0..54) from its kind; an empty slot gets none.
  void setKorvelTex(int s);

  // --- Treasure chest (chest.cpp) --------------------------------------------------------------
  void bonusHantei();

  // --- Menu overlay (menu_pages.cpp) -----------------------------------------------------------
  // YES shows the overlay for page_no; NO hides it.
  void showMenu(bool show);

  // --- Acceleration stock (stock.cpp) ----------------------------------------------------------
  // Adds the refill periods passed since ferver_date to the stock and shows its icons.
  void setFerver();

  // --- Inspection (game_fields_dump.cpp) --------------------------------------------------------
  // "game", for inspection dumps.
  const char* screenName() const override { return "game"; }
  // Appends the screen's number fields to `out` by field name: arrays as lists, the item flags
  // as "items": {"sensi": [..], ...}, and the working damage table as "unit_damage".
  void appendFields(Json& out) const override;

  // === Tap, touch dispatch, defeat and the operations they reach ===============================
  // What a touch at `p` (engine points) reaches on the open page, by the handler's order of tests
  // and gates (chest shown, row cover hidden, ...); None when it reaches nothing. The help picture
  // and the victory state are handled before this by touchesBegan.
  TouchTarget touchTarget(Point p) const;
  // The tweet text: the tap count and the total damage as number texts.
  std::string tweetText() const;
  // The daily tweet reward: 600 seconds of damage in coins, a message, the date saved at once.
  void payTweetReward();

  // Operations of other concerns that the touch handler reaches.
  // Treasure chest (chest.cpp): a tap inside the shown chest at `p`.
  void bonusClick(Point p);
  // Acceleration (acceleration.cpp): a start from the stock after the stock icon's click sound;
  // the acceleration-time page's reset of the stock and its period.
  void kskStart();
  void kskTimeReset();
  // Purchases (purchases.cpp), each with its own click sound: a unit of kind k (companions page),
  // a level of kind k (levels page), the item of row `row` on item page `page` (10..13).
  void hireKorvel(int k);
  void levelUpKorvel(int k);
  void buyItem(int page, int row);

 private:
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
  // === End of tap, touch dispatch and defeat additions ==========================================

 private:
  // Start-up steps (startup.cpp).
  void loadSavedState();
  void applyOwnedItems();
  void applyAwayDamage();
  void startBattleMusic();

  // Timers (game.cpp).
  void startChestTimer();
  void startRefillTimer();
  void startBannerTimer();
  void startSupportTimer(int tier);  // tier 1..3 of the support-attack line

  // Node creation, in the screen's creation order (layout_*.cpp).
  void createBanner();
  void createBackground();
  void createChest();
  void createDamageLabels();
  void createLifeBar();
  void createHeader();
  void createTabBar();
  void createMenuFrame();
  void createMenuRows();
  void createItemArrows();
  void createEncyclopedia();
  void createHelpPicture();
  void createTapEffects();
  void createComment();
  void createStock();
  void createClosingPicture();

  // The per-kind counts and levels of AppController, for the damage arithmetic.
  Roster roster() const;
  // The owned flags of the five damage item lines, for rebuilding unit_damage.
  DamageItemFlags damageItemFlags() const;

 public:
  // --- Fields of the battle screen, in their declared order --------------------------------------
  // Node fields are null until init creates the node (and stay null for an empty slot).
  std::array<Sprite*, kSlotCount> korvel{};  // unit sprite of each formation slot
  std::array<Sprite*, kSlotCount> buki{};    // weapon or spell-circle sprite of each slot
  std::array<Sprite*, kSlotCount> effect{};  // hit-effect sprite of each slot
  Sprite* enemy = nullptr;   // the current enemy; null for a number outside 1..16, so every use tests it
  int64_t enemy_max_hp = 0;  // full hit points of the current enemy
  std::array<int32_t, kSlotCount> korvel_kbn{};  // 0 empty, k + 1 for kind index k
  std::array<float, kSlotCount> korvel_wait{};   // wait offset of each slot, seconds
  float speed = 0.0f;                            // 1.0, or 2.0 while acceleration runs
  std::array<Label*, kDamageLabelCount> lbl_damage{};
  int32_t damage_no = 0;                         // next label of the damage ring, 0..64
  std::array<Sprite*, 2 * kTabCount> menu_bg{};  // tab bar: [0..5] white frames, [6..11] fills
  std::array<Label*, kTabCount> menu_lbl{};
  std::array<Sprite*, 2> life_bar{};  // [0] black frame, [1] coloured fill
  Sprite* bg = nullptr;               // background; host of the 60 s timer and the next-enemy wait
  Sprite* bg2 = nullptr;              // dark backdrop behind menu pages and the help picture
  int32_t page_no = 0;                // open page, 0 the battle
  Label* lbl_gold = nullptr;
  std::array<Sprite*, 2> modoru{};  // back button: [0] white frame, [1] fill
  Label* lbl_modoru = nullptr;
  Label* lbl_menu_name = nullptr;
  std::array<Sprite*, 2 * kRowCount> menu2_bg{};  // menu rows: [0..5] white frames, [6..11] fills
  std::array<Sprite*, kRowCount> menu_kyara{};
  std::array<Label*, kRowCount> lbl_syouhinmei{};  // [0] also hosts the stock-page timer
  std::array<Label*, kRowCount> lbl_nedan{};
  std::array<Label*, kRowCount> lbl_sec{};
  std::array<Sprite*, kRowCount> menu2_bg2{};  // dark cover of each row: the purchase gate
  std::array<Label*, kRowCount> urikire_lbl{};
  std::array<Label*, 2> menu_yajirusi{};  // item-page arrows: [0] left, [1] right
  int32_t korvel_cnt = 0;                 // occupied formation slots
  NumberFormatter fmt;                    // ",###"
  Sprite* coin = nullptr;
  std::array<Sprite*, kRowCount> menu_coin{};
  Sprite* twitter = nullptr;  // tweet button; host of the 2.1 s support timer
  Sprite* star = nullptr;     // leaderboard button; host of the 1.1 s support timer
  std::array<Sprite*, 2> sound{};
  Sprite* twitter_freand = nullptr;  // friend-ranking button; host of the 0.5 s support timer
  Sprite* othergame = nullptr;
  Sprite* coin_bg = nullptr;
  std::array<Sprite*, 2 * kEnemyCount> zukan{};  // encyclopedia: [0..15] frames, [16..31] fills
  bool syouri_flg = false;                       // the enemy has been defeated
  Sprite* taosu_bg = nullptr;                    // full-screen tint
  Label* lbl_comment = nullptr;
  std::array<Sprite*, kTapEffectCount> tap_effect{};
  int32_t tap_anm_cnt = 0;  // next sprite of the tap-flash ring, 0..29
  std::array<Sprite*, kEnemyCount> zukan_enemy{};
  std::array<Sprite*, kStockIconCount> sp_ferver{};
  Sprite* ksk = nullptr;  // acceleration running; host of the 60 s acceleration timer
  Sprite* setumei = nullptr;
  int32_t bonus_kbn = 0;                // reward of the chest on show
  Sprite* bonus_enemy = nullptr;        // treasure chest; host of the chest timer
  Sprite* banner = nullptr;             // house banner; host of the 180 s timer
  std::array<int32_t, 3> item_sensi{};  // owned flags, tier t at index t - 1
  std::array<int32_t, 3> item_mahou{};
  std::array<int32_t, 3> item_kensi{};
  std::array<int32_t, 3> item_jujutu{};
  std::array<int32_t, 3> item_madou{};
  std::array<int32_t, 3> item_tap{};
  std::array<int32_t, 3> item_ksk{};
  std::array<int32_t, 3> item_bonus{};
  Sprite* korekara = nullptr;  // closing picture after the sixteenth enemy
  float bonus_time = 0.0f;     // seconds between chest draws

  // The working damage table (unit_damage) and the damage arithmetic.
  DamageModel damage_model;
};

}  // namespace pelmira
