// The tab bar and the menu overlay: the backdrop, the back button and title, the six rows, the
// item-page arrows, the encyclopedia grid and the help picture, with the open page's number.
// Each page's filling goes in a page_*.cpp file of its own beside menus.cpp.
//
// The nodes are children of the battle layer; the fields are plain pointers, null until created.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "battle/battle_tables.h"

namespace pelmira {

class Header;
class Label;
class Layer;
class Sprite;

class Menus {
 public:
  static constexpr int kRowCount = 6;             // menu rows
  static constexpr int kTabCount = 6;             // tab bar
  static constexpr int kEnemyCount = kLastEnemy;  // encyclopedia cells

  // `header`: its strip hides while a page is open.
  Menus(Layer& layer, Header& header) : layer_(layer), header_(header) {}

  // Node creation, in the screen's creation order.
  void createTabBar();
  void createMenuFrame();
  void createMenuRows();
  void createItemArrows();
  void createEncyclopedia();
  void createHelpPicture();

  // YES shows the overlay for page_no; NO hides it.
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
  Layer& layer_;
  Header& header_;
};

}  // namespace pelmira
