// Opening the menu pages in-process as a player does: taps at the centres of the touch handler's
// own boxes for the tabs, rows, back button and item-page arrows, and a purchase of one shop item.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/catalogue_rows.h"
#include "battle/rules/item_catalogue.h"
#include "battle/shop/page_numbers.h"
#include "battle/touch/touch_boxes.h"
#include "battle/touch/touch_target.h"
#include "progress/saved_pair.h"
#include "tap_fixture.h"

namespace pelmira {

inline Point centreOf(const touch::Box& box) {
  return {(box.left + box.right) / 2.0f, (box.bottom + box.top) / 2.0f};
}

// The "其他" tab and its acceleration-time row.
inline constexpr int kOtherTab = 5;
inline constexpr int kKskTimeRowOfOther = 5;
inline constexpr int kItemsTab = 2;

// The shop index of the item called `name` as the item pages show it, or -1.
inline int shopIndexOf(const std::string& name) {
  for (int n = 0; n < kItemCount; ++n) {
    if (name == kCatalogueRows.at(static_cast<std::size_t>(n)).name) return n;
  }
  return -1;
}

// The price of the item called `name`: just enough coins to buy it.
inline int64_t priceOf(const std::string& name) {
  return kCatalogueRows.at(static_cast<std::size_t>(shopIndexOf(name))).price;
}

class MenuTapTest : public TapTest {
 protected:
  // Coins in the store for the next screen built.
  void storeCoins(int64_t coins) {
    writeSavedPair(store(), keys::kGoaldPair, coins);
    store().synchronize();
  }

  void tapTab(int i) { tap(centreOf(touch::tabBox(i))); }
  void tapRow(int i) { tap(centreOf(touch::rowBox(i, AppController::shared().disp_w() / 2))); }
  void tapBack() { tap(centreOf(touch::kBackButton)); }

  // From the battle page: the item page of the shop item called `name`, then a tap on its row.
  // The page stays open.
  void buyItem(const std::string& name) {
    const int n = shopIndexOf(name);
    ASSERT_TRUE(isItemIndex(n)) << name << " is not sold";
    Game& game = current();
    tapTab(kItemsTab);
    for (int p = 0; p < n / kItemsPerPage; ++p) {
      tap(centreOf(touch::buttonBox(game.menus.menu_yajirusi[kRightArrow]->position())));
    }
    ASSERT_EQ(game.menus.page_no, page::kFirstItems + n / kItemsPerPage) << name;
    ASSERT_FALSE(game.menus.menu2_bg2[static_cast<std::size_t>(n % kItemsPerPage)]->isVisible())
        << name << ": its row is covered";
    tapRow(n % kItemsPerPage);
    ASSERT_EQ(game.items.flagOf(n), 1) << name;
  }

  // From the battle page: the other page's acceleration-time row, and the frame in which the
  // page's timer writes its live row.
  void openKskTimePage() {
    tapTab(kOtherTab);
    tapRow(kKskTimeRowOfOther);
    ASSERT_EQ(current().menus.page_no, page::kKskTime);
    frame();
  }
};

}  // namespace pelmira
