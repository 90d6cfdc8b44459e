// The menu overlay: its frame, the reset of the six rows and the dispatch to the open page's filling,
// and the help picture over it.
#include "battle/shop/menus.h"

#include "app/app_controller.h"
#include "battle/battle_layout.h"
#include "battle/header/header.h"
#include "battle/screen_metrics.h"
#include "battle/shop/page_numbers.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {

// page_no must be set before the call, since it selects the grids, the encyclopedia cells and the
// row filling; openPage and close both do so. The nodes of createMenuFrame, createMenuRows and
// createEncyclopedia must exist, as their pointers are used without a null test.
void Menus::showMenu(bool show) {
  bg2->setVisible(show);
  modoru[0]->setVisible(show);
  modoru[1]->setVisible(show);
  lbl_modoru->setVisible(show);
  lbl_menu_name->setVisible(show);
  header_.coin_bg->setVisible(!show);
  for (Label* mark : urikire_lbl) mark->setVisible(false);
  // The data page leaves the icon grids as the data tab set them.
  if (page_no != page::kData) {
    // This runs on opening and on closing, so going from the data page to another page takes the
    // icon grids away.
    app_.showBanner(false);
    app_.showBanner2(false);
  }

  const bool encyclopedia = page_no == page::kEncyclopedia;
  // Testing the page as well as `show` hides the cells when another page opens or when close has
  // already set page_no to the battle.
  for (Sprite* box : zukan) box->setVisible(encyclopedia && show);
  for (Sprite* picture : zukan_enemy) picture->setVisible(encyclopedia && show);
  if (encyclopedia) return;

  const Point leftMiddle{0.0f, 0.5f};
  for (int i = 0; i < kRowCount; ++i) {
    const auto r = static_cast<std::size_t>(i);
    const float y = layout::rowY(i);
    menu2_bg[r]->setVisible(show);
    menu2_bg[r + kRowCount]->setVisible(show);
    menu_kyara[r]->setVisible(show);
    lbl_syouhinmei[r]->setVisible(show);
    lbl_nedan[r]->setVisible(show);
    lbl_sec[r]->setVisible(show);
    // From here the row returns to its default look, because helpers such as centre and
    // showPriceGate change anchors, positions, sizes and visibility that would otherwise carry
    // over to the next page.
    menu2_bg2[r]->setVisible(false);
    for (Label* text : {lbl_syouhinmei[r], lbl_nedan[r], lbl_sec[r]}) {
      text->setFontSize(layout::kRowFontSize);
      text->setAnchorPoint(leftMiddle);
    }
    lbl_syouhinmei[r]->setPosition({layout::kRowTextX, y + layout::kRowTextOffset});
    lbl_nedan[r]->setPosition({layout::kRowPriceX, y});
    lbl_sec[r]->setPosition({layout::kRowTextX, y - layout::kRowTextOffset});
    lbl_sec[r]->setColor(kWhite);
    menu_coin[r]->setVisible(false);
    menu_coin[r]->setPosition({layout::kRowCoinX, y});
    // Filling comes last so that a page's own settings override the defaults above.
    if (show) fillRow(i);
  }
}

void Menus::fillRow(int i) {
  switch (page_no) {
    case page::kCompanions:
      return fillCompanionsRow(i);
    case page::kLevels:
      return fillLevelsRow(i);
    case page::kData:
      return fillDataRow(i);
    case page::kOther:
      return fillOtherRow(i);
    case page::kCredits:
      return fillCreditsRow(i);
    case page::kKskTime:
      return fillKskTimeRow(i);
    default:
      // Any other page keeps the reset rows.
      if (page::isItems(page_no)) fillItemRow(i);
      return;
  }
}

// The coin and the cover are not touched here, because showMenu has already hidden them before the
// row is filled.
void Menus::hideRow(int i) {
  const auto r = static_cast<std::size_t>(i);
  for (Sprite* box : {menu2_bg[r], menu2_bg[r + kRowCount], menu_kyara[r]}) box->setVisible(false);
  for (Label* text : {lbl_syouhinmei[r], lbl_nedan[r], lbl_sec[r]}) text->setVisible(false);
}

void Menus::centre(Label* text, float y, int fontSize) {
  // The reset leaves a left-middle anchor, with which the text would start at the screen's middle
  // instead of being centred on it.
  text->setAnchorPoint({0.5f, 0.5f});
  text->setPosition({ScreenMetrics::current().cx, y});
  text->setFontSize(fontSize);
}

void Menus::showPriceGate(int i, bool covered) {
  const auto r = static_cast<std::size_t>(i);
  menu_coin[r]->setVisible(true);
  menu2_bg2[r]->setVisible(covered);
}

void Menus::showSetumei(bool s) {
  if (s) {
    setumei->setVisible(true);
    bg2->setVisible(true);
    modoru[0]->setVisible(false);
    modoru[1]->setVisible(false);
    lbl_modoru->setVisible(false);
  } else {
    // The back button is left alone: the caller re-shows an open page.
    setumei->setVisible(false);
    // The backdrop is shared with the menu pages, so an open page loses it here until
    // showMenu(true) brings it and the back button back.
    bg2->setVisible(false);
  }
}

}  // namespace pelmira
