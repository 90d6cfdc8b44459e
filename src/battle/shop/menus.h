// The tab bar and the menu overlay: the backdrop, the back button and title, the six rows, the
// item-page arrows, the encyclopedia grid and the help picture, with the open page's number.
// Each page's filling goes in a page_*.cpp file of its own beside menus.cpp.
//
// The nodes are children of the battle layer; the fields are plain pointers, null until created.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/enemy_tables.h"

namespace pelmira {

class Acceleration;
class AppController;
class DamageModel;
class Header;
class Items;
class Label;
class Layer;
class Progress;
class Sprite;

class Menus {
 public:
  static constexpr int kRowCount = 6;             // menu rows
  static constexpr int kTabCount = 6;             // tab bar
  static constexpr int kEnemyCount = kLastEnemy;  // encyclopedia cells

  // The pages show the `progress`; `app` for the menu icon grids, hidden while a page is open.
  // `header`: its strip hides while a page is open, and its number text shows every amount. The
  // pages read the working damage table and the owned items; the acceleration-time page's timer
  // calls `acceleration`'s showKskTime.
  Menus(Layer& layer, const Progress& progress, AppController& app, Header& header,
        const DamageModel& damage_model, const Items& items, Acceleration& acceleration)
      : layer_(layer),
        progress_(progress),
        app_(app),
        header_(header),
        damage_model_(damage_model),
        items_(items),
        acceleration_(acceleration) {}

  // Node creation, in the screen's creation order.
  void createTabBar();
  void createMenuFrame();
  void createMenuRows();
  void createItemArrows();
  void createEncyclopedia();
  void createHelpPicture();

  // YES shows the overlay for page_no and fills its rows, with their prices and covers; NO hides it.
  void showMenu(bool show);
  // YES shows the help picture over the dark backdrop and hides the back button; NO hides both.
  void showSetumei(bool s);

  int32_t page_no = 0;                           // open page, 0 the battle
  std::array<Sprite*, 2 * kTabCount> menu_bg{};  // tab bar: [0..5] white frames, [6..11] fills
  std::array<Label*, kTabCount> menu_lbl{};
  Sprite* bg2 = nullptr;            // dark backdrop behind menu pages and the help picture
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
  std::array<Sprite*, kRowCount> menu_coin{};
  std::array<Sprite*, 2 * kEnemyCount> zukan{};  // encyclopedia: [0..15] frames, [16..31] fills
  std::array<Sprite*, kEnemyCount> zukan_enemy{};
  Sprite* setumei = nullptr;  // help picture

 private:
  // The filling of row i (0..5) for the open page, after the row's reset; one file per page.
  void fillRow(int i);
  void fillCompanionsRow(int i);  // page_companions.cpp
  void fillLevelsRow(int i);      // page_levels.cpp
  void fillDataRow(int i);        // page_data.cpp
  void fillOtherRow(int i);       // page_other.cpp
  void fillCreditsRow(int i);     // page_credits.cpp
  void fillKskTimeRow(int i);     // page_ksk_time.cpp
  void fillItemRow(int i);        // page_items.cpp

  // Row helpers of the pages (menus.cpp).
  // Both boxes, the three texts and the unit icon of row i hidden.
  void hideRow(int i);
  // `text` centred on the screen's middle at height y, at `fontSize`.
  static void centre(Label* text, float y, int fontSize);
  // The row's coin icon shown and its cover shown when `covered`.
  void showPriceGate(int i, bool covered);

  Layer& layer_;
  const Progress& progress_;
  AppController& app_;
  Header& header_;
  const DamageModel& damage_model_;
  const Items& items_;
  Acceleration& acceleration_;
};

}  // namespace pelmira
