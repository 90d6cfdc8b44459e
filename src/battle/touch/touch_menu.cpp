// The touch actions of the menu: the tabs with their titles, the back button of every page, the
// item-page arrows and the rows of the companions, levels, other, acceleration-time and item pages.
#include <array>

#include "app/app_controller.h"
#include "battle/game.h"
#include "battle/shop/page_numbers.h"
#include "build_settings.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/services/interstitial_ad.h"
#include "platform/shell/application.h"
#include "platform/system/link.h"

namespace pelmira {
namespace {

struct Tab {
  int page;
  const char* title;
};
constexpr std::array<Tab, Menus::kTabCount> kTabs = {{
    {page::kCompanions, "同伴"},
    {page::kLevels, "等级"},
    {page::kFirstItems, "道具 1/4"},
    {page::kData, "数据"},
    {page::kEncyclopedia, "图鉴"},
    {page::kOther, "其他"},
}};

constexpr const char* kOtherTitle = "其他";
constexpr const char* kCreditsTitle = "信用";
constexpr const char* kKskTimeTitle = "加速时间确认";
constexpr std::array<const char*, 4> kItemTitles = {"道具 1/4", "道具 2/4", "道具 3/4", "道具 4/4"};

enum OtherPageRow { kReviewRow, kMakerRow, kOtherGamesRow, kHelpRow, kCreditsRow, kKskTimeRow };

}  // namespace

void Game::openTab(int tab) {
  const Tab& t = kTabs[static_cast<std::size_t>(tab)];
  menus.page_no = t.page;
  playClick();
  menus.lbl_menu_name->setString(t.title);
  if (t.page == page::kFirstItems) {
    menus.menu_yajirusi[kLeftArrow]->setVisible(false);
    menus.menu_yajirusi[kRightArrow]->setVisible(true);
    menus.showMenu(true);
    app_.showBanner(false);
    app_.showBanner2(false);
  } else if (t.page == page::kData) {
    // The data page is the only one with the two rows of ad icons.
    menus.showMenu(true);
    app_.showBanner(true);
    app_.showBanner2(true);
  } else {
    menus.showMenu(true);
  }
}

void Game::pressBackButton() {
  if (menus.page_no == page::kCredits || menus.page_no == page::kKskTime) {
    // The acceleration-time page's 60-second text timer ends with the page.
    if (menus.page_no == page::kKskTime) menus.lbl_syouhinmei[0]->stopAllActions();
    menus.lbl_menu_name->setString(kOtherTitle);
    menus.page_no = page::kOther;
    playClick();
    menus.showMenu(true);
    return;
  }
  const bool itemPage = page::isItems(menus.page_no);
  const bool data = menus.page_no == page::kData;
  menus.page_no = page::kBattle;
  if (itemPage) {
    menus.menu_yajirusi[kLeftArrow]->setVisible(false);
    menus.menu_yajirusi[kRightArrow]->setVisible(false);
  }
  playClick();
  if (data) {
    app_.showBanner(false);
    app_.showBanner2(false);
  }
  menus.showMenu(false);
}

void Game::turnItemPage(int arrow) {
  if (!menus.menu_yajirusi[static_cast<std::size_t>(arrow)]->isVisible()) return;
  const int q = arrow == kLeftArrow ? menus.page_no - 1 : menus.page_no + 1;
  playClick();
  menus.lbl_menu_name->setString(kItemTitles[static_cast<std::size_t>(q - page::kFirstItems)]);
  menus.menu_yajirusi[kLeftArrow]->setVisible(q > page::kFirstItems);
  menus.menu_yajirusi[kRightArrow]->setVisible(q < page::kLastItems);
  menus.page_no = q;
  menus.showMenu(true);
}

void Game::pressRow(int row) {
  if (menus.page_no == page::kCompanions) {
    purchases.hireKorvel(row);
  } else if (menus.page_no == page::kLevels) {
    purchases.levelUpKorvel(row);
  } else if (page::isItems(menus.page_no)) {
    purchases.buyItem(menus.page_no, row);
  } else if (menus.page_no == page::kOther) {
    pressOtherPageRow(row);
  } else if (menus.page_no == page::kKskTime && row == page::kKskResetRow) {
    acceleration.kskTimeReset();  // no click sound
  }
}

void Game::pressOtherPageRow(int row) {
  Application& system = Application::shared();
  playClick();
  switch (row) {
    case kReviewRow:
      system.openURL(Link::StorePage);
      return;
    case kMakerRow:
      system.openURL(Link::MakerPage);
      return;
    case kOtherGamesRow:
      // The interstitial's answer is not looked at.
      system.interstitial().showSpot(settings::kInterstitialSpotId);
      app_.showPivlor();
      return;
    case kHelpRow:
      // Shown over the open page, which stays; the next touch closes it.
      app_.setSetumei_flg(true);
      menus.showSetumei(app_.setumei_flg());
      return;
    case kCreditsRow:
      menus.lbl_menu_name->setString(kCreditsTitle);
      menus.page_no = page::kCredits;
      menus.showMenu(true);
      return;
    case kKskTimeRow:
      menus.lbl_menu_name->setString(kKskTimeTitle);
      menus.page_no = page::kKskTime;
      menus.showMenu(true);
      return;
    default:
      return;
  }
}

}  // namespace pelmira
