// The touch actions of the menu: the tabs, the back button of every page, the item-page arrows
// and the rows of the companions, levels, other, acceleration-time and item pages. Menus opens and
// closes the pages; these only choose which.
#include <array>

#include "app/app_controller.h"
#include "battle/click_sound.h"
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

// The page each tab opens.
constexpr std::array<int, Menus::kTabCount> kTabPages = {
    page::kCompanions, page::kLevels, page::kFirstItems, page::kData, page::kEncyclopedia, page::kOther,
};

enum OtherPageRow { kReviewRow, kMakerRow, kOtherGamesRow, kHelpRow, kCreditsRow, kKskTimeRow };

}  // namespace

void Game::openTab(int tab) {
  const int page = kTabPages[static_cast<std::size_t>(tab)];
  playClick();
  menus.openPage(page);
  // The item tab hides the icon grids once more after its overlay has hidden them.
  if (page == page::kFirstItems) menus.showIconGrids(false);
}

void Game::pressBackButton() {
  playClick();
  // The credits and the acceleration-time page lead back to the other page; every other page to
  // the battle.
  if (menus.page_no == page::kCredits || menus.page_no == page::kKskTime) {
    menus.openPage(page::kOther);
  } else {
    menus.close();
  }
}

void Game::turnItemPage(int arrow) {
  if (!menus.menu_yajirusi[static_cast<std::size_t>(arrow)]->isVisible()) return;
  playClick();
  menus.openPage(arrow == kLeftArrow ? menus.page_no - 1 : menus.page_no + 1);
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
    // No click sound.
    hits.showComment(Acceleration::kResetMessage);
    acceleration.kskTimeReset();
    menus.showKskTime();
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
      menus.openPage(page::kCredits);
      return;
    case kKskTimeRow:
      menus.openPage(page::kKskTime);
      return;
    default:
      return;
  }
}

}  // namespace pelmira
