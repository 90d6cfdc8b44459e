// Node creation of the tab bar and of the menu overlay: backdrop, back button and title, the six
// rows, the item-page arrows, the encyclopedia grid and the help picture. Everything of the overlay
// is hidden when init ends except what the help picture shows.
#include <array>

#include "battle/battle_layout.h"
#include "battle/rules/enemy_tables.h"
#include "battle/screen_metrics.h"
#include "battle/shop/menus.h"
#include "platform/engine/label.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

// The limits after the slash repeat max_count for rows 1 to 5 as plain text, so a changed cap has
// to be changed here as well.
constexpr std::array<const char*, Menus::kRowCount> kRowStartText = {
    "OTL攻击　　0/1", "战士　　0/14", "魔法使　　0/10", "剑士　　0/10", "咒术士　　0/10", "魔导士　　0/10"};
constexpr std::array<const char*, Menus::kRowCount> kRowIconSheet = {
    "korvel1_1.png", "korvel2_1.png", "korvel3_1.png", "korvel4_1.png", "korvel5_1.png", "korvel6_1.png"};
constexpr std::array<const char*, Menus::kTabCount> kTabCaptions = {"同伴", "等级", "道具",
                                                                    "数据", "图鉴", "其他"};
// The cell starts 32 to the right of the sheet's left edge, so the icon is the second 32-wide
// picture of the sheet.
constexpr Rect kRowIconCell{{32.0f, 0.0f}, {32.0f, 32.0f}};
constexpr const char* kLeftArrowText = "◀︎";

// Converts a loop's int index for std::array without a range check; callers keep i within the
// array.
std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

// Frames, fills and captions all have z 100, so creation order decides what is on top: each fill
// must follow its frame, and each caption its fill. Tab 2, for example, has its frame at
// menu_bg[2] and its fill at menu_bg[8].
void Menus::createTabBar() {
  for (int i = 0; i < kTabCount; ++i) {
    menu_bg[at(i)] = setTexBox({layout::tabX(i), layout::kTabY}, layout::kTabFrame, kWhite, 100, &layer_,
                               fieldName("menu_bg", i));
  }
  for (int i = 0; i < kTabCount; ++i) {
    menu_bg[at(kTabCount + i)] =
        setTexBox({layout::tabX(i), layout::kTabY}, layout::kTabFill, layout::kMenuBlue, 100, &layer_,
                  fieldName("menu_bg", kTabCount + i));
  }
  for (int i = 0; i < kTabCount; ++i) {
    menu_lbl[at(i)] = setLbl(kTabCaptions[at(i)], {layout::tabX(i), layout::kTabY}, 12, kWhite, 100, &layer_,
                             fieldName("menu_lbl", i));
  }
}

// Nothing is hidden here; showMenu(false) does that once the rows and the encyclopedia exist too.
void Menus::createMenuFrame() {
  const ScreenMetrics m = ScreenMetrics::current();
  // z 101 puts the backdrop over the tab bar at 100 and under the back button and rows at 102.
  bg2 = setTexBox({m.cx, m.halfH}, {m.width, m.height}, kBlack, 101, &layer_, "bg2");
  bg2->setOpacity(200);
  modoru[0] =
      setTexBox({m.cx, layout::kBackButtonY}, layout::kBackButtonFrame, kWhite, 102, &layer_, "modoru[0]");
  modoru[1] = setTexBox({m.cx, layout::kBackButtonY}, layout::kBackButtonFill, layout::kMenuBlue, 102,
                        &layer_, "modoru[1]");
  lbl_modoru = setLbl("返回", {m.cx, layout::kBackButtonY}, 16, kWhite, 102, &layer_, "lbl_modoru");
  // The title shares z 101 with the backdrop, so it has to be created after it or it would be
  // drawn underneath. Its text stays empty until openPage sets it.
  lbl_menu_name = setLbl("", {m.cx, layout::kTitleY}, 15, kWhite, 101, &layer_, "lbl_menu_name");
}

// Builds the rows one kind of node at a time, nearly all at z 102, so the order of the loops is
// the drawing order within a row. Moving the fills after the icons or texts, for instance, would
// paint over them.
void Menus::createMenuRows() {
  const ScreenMetrics m = ScreenMetrics::current();
  const Point leftMiddle{0.0f, 0.5f};
  const int fontSize = layout::kRowFontSize;
  const float up = layout::kRowTextOffset;
  for (int i = 0; i < kRowCount; ++i) {
    menu2_bg[at(i)] =
        setTexBox({m.cx, layout::rowY(i)}, layout::kRowFrame, kWhite, 102, &layer_, fieldName("menu2_bg", i));
  }
  for (int i = 0; i < kRowCount; ++i) {
    menu2_bg[at(kRowCount + i)] = setTexBox({m.cx, layout::rowY(i)}, layout::kRowFill, layout::kMenuBlue, 102,
                                            &layer_, fieldName("menu2_bg", kRowCount + i));
  }
  for (int i = 0; i < kRowCount; ++i) {
    menu_kyara[at(i)] = setSp(kRowIconSheet[at(i)], {layout::kRowIconX, layout::rowY(i)}, kRowIconCell, 102,
                              &layer_, fieldName("menu_kyara", i));
  }
  for (int i = 0; i < kRowCount; ++i) {
    // The name sits above the row's middle and lbl_sec the same distance below it, while the price
    // stays on the middle line. showMenu sets these same positions again, so a change of layout
    // must be made in both places.
    lbl_syouhinmei[at(i)] = setLbl(kRowStartText[at(i)], {layout::kRowTextX, layout::rowY(i) + up}, fontSize,
                                   kWhite, 102, &layer_, fieldName("lbl_syouhinmei", i));
    // Anchored at its left edge, the text keeps its starting x however long its string becomes.
    lbl_syouhinmei[at(i)]->setAnchorPoint(leftMiddle);
  }
  for (int i = 0; i < kRowCount; ++i) {
    menu_coin[at(i)] =
        setSp("coin_s.png", {layout::kRowCoinX, layout::rowY(i)}, 102, &layer_, fieldName("menu_coin", i));
  }
  for (Sprite* icon : menu_coin) icon->setVisible(false);
  for (int i = 0; i < kRowCount; ++i) {
    lbl_nedan[at(i)] = setLbl("10000", {layout::kRowPriceX, layout::rowY(i)}, fontSize, kWhite, 102, &layer_,
                              fieldName("lbl_nedan", i));
    lbl_nedan[at(i)]->setAnchorPoint(leftMiddle);
  }
  for (int i = 0; i < kRowCount; ++i) {
    lbl_sec[at(i)] = setLbl("每秒100伤害", {layout::kRowTextX, layout::rowY(i) - up}, fontSize, kWhite, 102,
                            &layer_, fieldName("lbl_sec", i));
    lbl_sec[at(i)]->setAnchorPoint(leftMiddle);
  }
  // The covers come after the row's texts and icons of equal z, so they are drawn over them.
  for (int i = 0; i < kRowCount; ++i) {
    // The cover has the size of the white frame, not of the fill, so it darkens the border as
    // well.
    menu2_bg2[at(i)] = setTexBox({m.cx, layout::rowY(i)}, layout::kRowFrame, kBlack, 102, &layer_,
                                 fieldName("menu2_bg2", i));
  }
  for (Sprite* cover : menu2_bg2) cover->setOpacity(layout::kRowCoverOpacity);
  for (int i = 0; i < kRowCount; ++i) {
    // z 103 lifts the mark above the cover at 102, so it stays readable on a covered row.
    urikire_lbl[at(i)] =
        setLbl("卖出", {m.cx, layout::rowY(i)}, 12, kWhite, 103, &layer_, fieldName("urikire_lbl", i));
  }
  for (Label* mark : urikire_lbl) mark->setVisible(false);
}

void Menus::createItemArrows() {
  menu_yajirusi[0] = setLbl(kLeftArrowText, layout::kLeftArrow, 32, kWhite, 102, &layer_, "menu_yajirusi[0]");
  // The same left arrow, mirrored to point right.
  menu_yajirusi[1] =
      setLbl(kLeftArrowText, layout::kRightArrow, 32, kWhite, 102, &layer_, "menu_yajirusi[1]");
  menu_yajirusi[1]->setFlipX(true);
  // showMenu does not touch the arrows, so they are hidden here; afterwards openPage sets them for
  // an item page and close hides them.
  menu_yajirusi[0]->setVisible(false);
  menu_yajirusi[1]->setVisible(false);
}

// Frames, fills and pictures share z 102 and are created in that order, so each picture lies over
// its cell. The cells start hidden and are shown by showMenu on the encyclopedia page.
void Menus::createEncyclopedia() {
  for (int i = 0; i < kEnemyCount; ++i) {
    zukan[at(i)] = setTexBox(layout::encyclopediaCell(i), layout::kCellFrame, kWhite, 102, &layer_,
                             fieldName("zukan", i));
  }
  for (int i = 0; i < kEnemyCount; ++i) {
    zukan[at(kEnemyCount + i)] = setTexBox(layout::encyclopediaCell(i), layout::kCellFill, layout::kMenuBlue,
                                           102, &layer_, fieldName("zukan", kEnemyCount + i));
  }
  for (Sprite* box : zukan) box->setVisible(false);
  // Read once, when the pictures are created: with enemy_no 3, cells 0 to 2 keep their colours and
  // the later ones turn black. showMenu changes visibility alone, so an enemy reached afterwards
  // needs its picture's colour set elsewhere.
  const int enemy_no = progress_.enemy_no();
  for (int i = 0; i < kEnemyCount; ++i) {
    Sprite* picture =
        setSp(enemy_file[at(i)], layout::encyclopediaCell(i), 102, &layer_, fieldName("zukan_enemy", i));
    // The usual half size, set first because the test below replaces it for three of the pictures.
    picture->setScale(0.5f);
    // Enemies not reached yet show as black shapes.
    if (i >= enemy_no) picture->setColor(kBlack);
    // The three largest pictures are drawn smaller to fit their cells.
    if (i == 8 || i == 11 || i == 15) picture->setScale(0.4f);
    picture->setVisible(false);
    zukan_enemy[at(i)] = picture;
  }
}

void Menus::createHelpPicture() {
  const ScreenMetrics m = ScreenMetrics::current();
  // z 105 is above the rows at 102 and their marks at 103, so the picture covers an open page
  // without its nodes being hidden. It appears when showSetumei(true) is called.
  setumei = setSp("setumei.png", {m.cx, layout::kHelpPictureY}, 105, &layer_, "setumei");
  setumei->setScale(layout::kHelpPictureScale);
  setumei->setVisible(false);
}

}  // namespace pelmira
