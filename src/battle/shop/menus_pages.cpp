// Opening and closing the menu pages: the title of each page, the item-page arrows, the overlay
// and the icon grids that go with a page.
#include <array>

#include "app/app_controller.h"
#include "battle/shop/menus.h"
#include "battle/shop/page_numbers.h"
#include "platform/engine/label.h"

namespace pelmira {
namespace {

struct PageTitle {
  int page;
  const char* title;
};
constexpr std::array<PageTitle, 11> kPageTitles = {{
    {page::kCompanions, "同伴"},
    {page::kLevels, "等级"},
    {page::kData, "数据"},
    {page::kEncyclopedia, "图鉴"},
    {page::kOther, "其他"},
    {page::kCredits, "信用"},
    {page::kKskTime, "加速时间确认"},
    {page::kFirstItems, "道具 1/4"},
    {page::kFirstItems + 1, "道具 2/4"},
    {page::kFirstItems + 2, "道具 3/4"},
    {page::kLastItems, "道具 4/4"},
}};

// The title of `page`; empty for a number no page has.
const char* titleOf(int page) {
  for (const PageTitle& t : kPageTitles) {
    if (t.page == page) return t.title;
  }
  return "";
}

}  // namespace

void Menus::openPage(int page) {
  // The acceleration-time page's 60-second text timer ends with the page.
  if (page_no == page::kKskTime && page != page::kKskTime) lbl_syouhinmei[0]->stopAllActions();
  lbl_menu_name->setString(titleOf(page));
  if (page::isItems(page)) {
    menu_yajirusi[kLeftArrow]->setVisible(page > page::kFirstItems);
    menu_yajirusi[kRightArrow]->setVisible(page < page::kLastItems);
  }
  page_no = page;
  showMenu(true);
  // The data page is the only one with the two rows of ad icons.
  if (page == page::kData) showIconGrids(true);
}

void Menus::close(GridsFirst grids) {
  if (page_no == page::kBattle) return;
  const bool data = page_no == page::kData;
  menu_yajirusi[kLeftArrow]->setVisible(false);
  menu_yajirusi[kRightArrow]->setVisible(false);
  if (grids == GridsFirst::Always || data) showIconGrids(false);
  page_no = page::kBattle;
  showMenu(false);
}

void Menus::showIconGrids(bool show) {
  app_.showBanner(show);
  app_.showBanner2(show);
}

}  // namespace pelmira
