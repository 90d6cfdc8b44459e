// Opening and closing the menu pages through Menus itself: each page's title and arrows, a close
// with no page open, and the icon grids the back button hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/game.h"
#include "battle/shop/page_numbers.h"
#include "battle/shop_runner.h"
#include "battle/tap_fixture.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

class MenusPagesTest : public TapTest {};

TEST_F(MenusPagesTest, EachPageOpensWithItsTitleArrowsAndOverlay) {
  struct Case {
    int page;
    const char* title;
    bool left;
    bool right;
  };
  const Case cases[] = {
      {page::kCompanions, "同伴", false, false},
      {page::kLevels, "等级", false, false},
      {page::kData, "数据", false, false},
      {page::kEncyclopedia, "图鉴", false, false},
      {page::kOther, "其他", false, false},
      {page::kCredits, "信用", false, false},
      {page::kKskTime, "加速时间确认", false, false},
      {10, "道具 1/4", false, true},
      {11, "道具 2/4", true, true},
      {12, "道具 3/4", true, true},
      {13, "道具 4/4", true, false},
  };
  for (const Case& c : cases) {
    restart();
    Game& game = buildPlaying();
    game.menus.openPage(c.page);
    EXPECT_EQ(game.menus.page_no, c.page);
    EXPECT_EQ(game.menus.lbl_menu_name->string(), c.title) << c.page;
    EXPECT_EQ(game.menus.menu_yajirusi[kLeftArrow]->isVisible(), c.left) << c.page;
    EXPECT_EQ(game.menus.menu_yajirusi[kRightArrow]->isVisible(), c.right) << c.page;
    EXPECT_TRUE(game.menus.bg2->isVisible()) << c.page;
  }
}

TEST_F(MenusPagesTest, CloseOnTheBattlePageDoesNothing) {
  Game& game = buildPlaying();
  heard.clear();
  game.menus.close(Menus::GridsFirst::Always);
  EXPECT_EQ(game.menus.page_no, page::kBattle);
  EXPECT_FALSE(game.menus.bg2->isVisible());
  EXPECT_TRUE(heard.empty());
}

// The icon grids seen from the platform's side, through the runner: each hiding of both rows sets
// their eight icon views.
constexpr int kGridViews = 8;

int iconViewsHidden(const shop::JsonValue& calls) {
  int n = 0;
  for (const shop::JsonValue& c : calls["calls"].asArray()) {
    if (c["op"].asString() == "icon_view_hidden" && c["hidden"].asBool()) ++n;
  }
  return n;
}

TEST(MenusPagesRun, TheBackButtonHidesTheIconGridsOnceMoreOnlyFromTheDataPage) {
  struct Case {
    const char* what;
    int tab;
    int hidden;  // the overlay's own hiding, and from the data page the one before it
  };
  const Case cases[] = {
      {"companions", 0, kGridViews},
      {"items", 2, kGridViews},
      {"data", 3, 2 * kGridViews},
      {"other", 5, kGridViews},
  };
  for (const Case& c : cases) {
    shop::HeadlessRunner runner;
    // The first tap closes the first launch's help picture.
    const std::string script = std::string(shop::kLaunch) + shop::tapAt(300, 300) + shop::tab(c.tab) +
                               "dump calls\n" + shop::back() + "dump calls\n";
    const shop::HeadlessRun run = shop::runOk(runner, script);
    EXPECT_EQ(iconViewsHidden(run.dump(1)), c.hidden) << c.what;
  }
}

}  // namespace
}  // namespace pelmira
