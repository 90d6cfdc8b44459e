// The battle layer's touch handler: the help and victory pre-checks, what each box reaches in the
// handler's order (closed boxes, first test wins) and what the tabs, back buttons, arrows, header
// buttons and rows of the pages do.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/tap_fixture.h"
#include "build_settings.h"
#include "platform/engine/actions.h"
#include "platform/render/sdl_texture_loader.h"
#include "platform/system/call_log.h"
#include "platform/system/link.h"
#include "progress/saved_pair.h"

namespace pelmira {
namespace {

using Kind = TouchTarget::Kind;

// These spots are engine points with y counted up from the bottom. tap() turns y over before it
// hands the touch on, so on a 480-point screen this one goes in as 200, while touchTarget() takes
// the spot as it stands.
const Point kOnEnemy{50.0f, 280.0f};  // enemy 1: 64 x 52 at (50, 280)
const Point kBackButton{160.0f, 65.0f};
const Point kLeftArrowSpot{30.0f, 260.0f};
const Point kRightArrowSpot{290.0f, 260.0f};

// Centres of the tabs, 53 points apart: tab 0 at x = 27, tab 5 at 27 + 265 = 292. The index counts
// from the left and is not the page number; tab 2, for one, opens page 10.
Point tab(int i) {
  return {27.0f + 53.0f * static_cast<float>(i), 65.0f};
}
// Rows count downwards, 60 points apart: row 0 is centred at y = 410, row 1 at 350 and row 5 at
// 110.
Point row(int i) {
  return {160.0f, 410.0f - 60.0f * static_cast<float>(i)};
}
// For a header button the target's index carries the enum value, so two buttons differ by index
// while their kind is the same.
TouchTarget header(HeaderButton b) {
  return {Kind::HeaderButton, static_cast<int>(b)};
}

// Tests look at the handler in two ways: touchTarget() tells what a point would reach without
// acting on it, and tap() sends a real touch whose effects are read from the menus, the progress,
// `heard` and the call log.
class TouchDispatchTest : public TapTest {
 protected:
  void SetUp() override {
    TapTest::SetUp();
    // The log is shared by the whole process, so entries left by an earlier test would otherwise
    // turn up in the first calls() of this one.
    CallLog::shared().clear();
  }

  // The calls recorded since the last look, as one-line JSON texts.
  static std::vector<std::string> calls() {
    std::vector<std::string> out;
    // Draining empties the log as it is read, so a test can check one tap after another and see
    // just that tap's calls each time.
    for (const Json& call : CallLog::shared().drain()) out.push_back(call.dump());
    return out;
  }

  // Opens page 5 through its tab, then nothing heard.
  Game& onOtherPage() {
    Game& g = buildPlaying();
    tap(tab(5));
    // EXPECT and not ASSERT, because gtest's fatal checks return without a value and this helper
    // returns the screen.
    EXPECT_EQ(g.menus.page_no, 5);
    heard.clear();
    CallLog::shared().clear();
    return g;
  }

  // Opens the items tab and turns to item page `page` (10..13).
  void turnToItemPage(Game& g, int page) {
    // The tab lands on page 10, so reaching page 11 takes one turn of the right arrow and page 13
    // takes three. Both the tab and the turns play a sound, hence the clearing at the end.
    tap(tab(2));
    while (g.menus.page_no < page) tap(kRightArrowSpot);
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_EQ(g.menus.page_no, page);
    heard.clear();
  }
};

TEST_F(TouchDispatchTest, TheFirstTapOfAFirstLaunchOnlyClosesTheHelp) {
  // In order: the enemy, the first tab, the tweet button, the first stock icon and a spot that
  // belongs to none of these. Each would do something different or nothing on a plain battle page,
  // so equal results show that the help check comes before the box tests.
  const Point anywhere[] = {kOnEnemy, tab(0), {305.0f, 468.0f}, {14.0f, 442.0f}, {300.0f, 300.0f}};
  for (const Point p : anywhere) {
    // Every spot needs a first launch of its own, since the tap of the previous pass has already
    // closed the help.
    restart();
    Game& game = build();  // the first launch asks for the help picture
    // Building a screen makes sounds itself; they have to go before the tap, or the check for
    // silence below would see them.
    heard.clear();
    Random::reset();
    ASSERT_TRUE(game.menus.setumei->isVisible());
    tap(p);
    AppController& app = AppController::shared();
    EXPECT_FALSE(app.setumei_flg());
    EXPECT_FALSE(game.menus.setumei->isVisible());
    EXPECT_FALSE(game.menus.bg2->isVisible());
    EXPECT_EQ(game.menus.page_no, 0);
    EXPECT_EQ(app.progress().tap_cnt(), 0);
    EXPECT_EQ(app.progress().enemy_hp(), 200000);
    EXPECT_EQ(game.hits.damage_no, 0);
    // gtest evaluates the streamed text only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
  }
  // The next tap on the enemy hits it.
  scriptTap();
  // The screen of the loop's last pass is still running with its help closed, so this tap is the
  // first to get through to the enemy.
  tap(kOnEnemy);
  EXPECT_EQ(AppController::shared().progress().tap_cnt(), 1);
}

TEST_F(TouchDispatchTest, ATapOnTheEnemyOverTheHelpOnPage5ClosesTheHelpAndShowsPage5Again) {
  Game& game = onOtherPage();
  tap(row(3));  // "游戏方法"
  ASSERT_TRUE(game.menus.setumei->isVisible());
  ASSERT_EQ(game.menus.page_no, 5);
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
  // The whole back button, caption included, gives way to the help picture.
  EXPECT_FALSE(game.menus.modoru[0]->isVisible());
  EXPECT_FALSE(game.menus.modoru[1]->isVisible());
  EXPECT_FALSE(game.menus.lbl_modoru->isVisible());
  heard.clear();

  // The spot would hit the enemy on the battle page. Here it must be used up by closing the help,
  // without changing the page, the tap count or the hit points.
  tap(kOnEnemy);
  AppController& app = AppController::shared();
  EXPECT_FALSE(game.menus.setumei->isVisible());
  EXPECT_EQ(game.menus.page_no, 5);
  EXPECT_TRUE(game.menus.bg2->isVisible());
  EXPECT_TRUE(game.menus.modoru[0]->isVisible());
  EXPECT_TRUE(game.menus.modoru[1]->isVisible());
  EXPECT_TRUE(game.menus.lbl_modoru->isVisible());
  EXPECT_TRUE(game.menus.menu2_bg[0]->isVisible());
  EXPECT_EQ(app.progress().tap_cnt(), 0);
  EXPECT_EQ(app.progress().enemy_hp(), 200000);
  EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatchTest, ATapOnTheEnemyCountsPlaysTheHitAndDamages) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  scriptTap();
  tap(kOnEnemy);
  EXPECT_EQ(app.progress().tap_cnt(), 1);
  // With all draws at one half the tap deals 20, so 199980 hit points are left, and the same 20
  // are paid as coins.
  EXPECT_EQ(app.progress().enemy_hp(), 200000 - kHalfDrawTap);
  EXPECT_EQ(app.progress().goald(), kHalfDrawTap);
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_bakuha2.mp3"}));
  EXPECT_EQ(game.hits.tap_anm_cnt, 1);
}

TEST_F(TouchDispatchTest, OnlyOneTouchOfASetActs) {
  Game& game = buildPlaying();
  const float h = Director::shared().winSize().height;
  scriptTap();
  // tap() sends one touch at a time, so the set is built by hand, with y turned over in the same
  // way. The touch on the enemy counts and the one on tab 0 opens no page.
  Director::shared().dispatchTouchesBegan(
      {Touch{{kOnEnemy.x, h - kOnEnemy.y}}, Touch{{tab(0).x, h - tab(0).y}}});
  EXPECT_EQ(AppController::shared().progress().tap_cnt(), 1);
  EXPECT_EQ(game.menus.page_no, 0);
}

TEST_F(TouchDispatchTest, BattlePageBoxesAreClosedAndTheFirstTestWins) {
  struct Case {
    Point p;
    TouchTarget target;
  };
  // The boxes follow from centre and size. The enemy's is 50 ± 32 by 280 ± 26, so 18 and 82 are
  // inside and 17.5 is not. Tab 0 spans 27 ± 25, up to 52, and tab 1 starts at 55. Header buttons
  // sit 32 points apart and touch: x = 289 is the edge of both the tweet (305) and the friend
  // ranking (273) and goes to the tweet, while 257 goes to the leaderboard (241), which is
  // therefore tested before the friend ranking.
  const Case cases[] = {
      // The enemy's picture rectangle, edges included.
      {{18.0f, 254.0f}, {Kind::Enemy, 0}},
      {{82.0f, 306.0f}, {Kind::Enemy, 0}},
      {{17.5f, 280.0f}, {}},
      {{50.0f, 306.5f}, {}},
      // Tabs 50 points wide with 3-point gaps.
      {{52.0f, 80.0f}, {Kind::Tab, 0}},
      {{53.0f, 65.0f}, {}},
      {{55.0f, 50.0f}, {Kind::Tab, 1}},
      {{317.0f, 65.0f}, {Kind::Tab, 5}},
      {{52.0f, 80.5f}, {}},
      // Header buttons 16 points each way; a shared edge goes to the one tested first.
      {{289.0f, 468.0f}, header(HeaderButton::Tweet)},
      {{321.0f, 484.0f}, header(HeaderButton::Tweet)},
      {{257.0f, 468.0f}, header(HeaderButton::Leaderboard)},
      {{225.0f, 468.0f}, header(HeaderButton::Leaderboard)},
      {{273.0f, 468.0f}, header(HeaderButton::FriendRanking)},
      {{193.0f, 468.0f}, header(HeaderButton::SoundSwitch)},
      {{161.0f, 452.0f}, header(HeaderButton::OtherGames)},
      {{160.5f, 468.0f}, {}},
      {{305.0f, 484.5f}, {}},
  };
  // The layout's area is the same 320 x 480 from the bottom on both screens.
  for (const int height : {480, 568}) {
    restart();
    // The height is set before the screen is built, so that the layout is made for it. The points
    // in the table stay the same for both heights.
    useScreen(height);
    Game& game = buildPlaying();
    for (const Case& c : cases) {
      const TouchTarget got = game.touchTarget(c.p);
      // The kind is an enum class, which cannot be streamed, so the message prints its number.
      EXPECT_EQ(got, c.target) << height << ": (" << c.p.x << ", " << c.p.y << ") reached kind "
                               << static_cast<int>(got.kind) << " index " << got.index;
    }
  }
}

TEST_F(TouchDispatchTest, TheEnemysBoxIgnoresItsSquashAndItsVisibility) {
  Game& game = buildPlaying();
  scriptTap();
  tap(kOnEnemy);
  run(0.1);
  // At more than 1.1 times its size the drawn enemy reaches beyond x = 50 + 35.2 = 85.2. The point
  // at 83 lies on the picture and still misses, because the box stays at 50 ± 32.
  ASSERT_GT(game.battle.enemy->scale(), 1.1f);
  EXPECT_EQ(game.touchTarget({83.0f, 280.0f}), TouchTarget{});
  game.battle.enemy->setVisible(false);
  EXPECT_EQ(game.touchTarget({82.0f, 280.0f}), (TouchTarget{Kind::Enemy, 0}));
}

TEST_F(TouchDispatchTest, AShownChestOverTheEnemyTakesTheTouchWithoutCountingATap) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  EXPECT_EQ(game.touchTarget(game.chest.bonus_enemy->position()), TouchTarget{});  // hidden
  // Centred on the enemy, the chest covers x 30 to 70 and y 262 to 298, wholly inside the enemy's
  // box. The corner (70, 298) is the chest's because it is tested first; one point to the right
  // the enemy is reached again.
  game.chest.bonus_enemy->setPosition(kOnEnemy);
  game.chest.bonus_enemy->setVisible(true);
  EXPECT_EQ(game.touchTarget({70.0f, 298.0f}), (TouchTarget{Kind::Chest, 0}));  // its 40 x 36 edge
  EXPECT_EQ(game.touchTarget({71.0f, 298.0f}), (TouchTarget{Kind::Enemy, 0}));
  tap(kOnEnemy);
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_bakuha2.mp3"}));
  EXPECT_EQ(app.progress().tap_cnt(), 0);
  EXPECT_FALSE(game.chest.bonus_enemy->isVisible());           // the chest took it
  // A tap on the enemy starts its squash as an action, so a count of zero shows that the touch did
  // not go through the chest to the enemy behind it.
  EXPECT_EQ(game.battle.enemy->numberOfRunningActions(), 0u);  // no squash
}

TEST_F(TouchDispatchTest, StockIconsStartOnlyWhenShownAndAtSpeedOne) {
  Game& game = buildPlaying();
  // Icons 0 and 1 are shown and 2 to 4 hidden. The centres are 24 points apart (14, 38, 62, 86)
  // and the boxes 24 wide, so x = 26 belongs to icons 0 and 1 alike and goes to the lower index.
  for (int i = 0; i < 5; ++i) game.acceleration.sp_ferver[static_cast<std::size_t>(i)]->setVisible(i < 2);
  EXPECT_EQ(game.touchTarget({14.0f, 442.0f}), (TouchTarget{Kind::StockIcon, 0}));
  EXPECT_EQ(game.touchTarget({26.0f, 454.0f}), (TouchTarget{Kind::StockIcon, 0}));  // shared edge
  EXPECT_EQ(game.touchTarget({27.0f, 430.0f}), (TouchTarget{Kind::StockIcon, 1}));
  EXPECT_EQ(game.touchTarget({86.0f, 442.0f}), TouchTarget{});  // icon 3 hidden
  tap(14.0f, 442.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
  // Icon 0 is still set up as before, apart from the speed; at speed 2 its box no longer answers.
  game.battle.speed = 2.0f;
  EXPECT_EQ(game.touchTarget({14.0f, 442.0f}), TouchTarget{});
}

TEST_F(TouchDispatchTest, TabsSetThePageTitleArrowsAndDrawThePage) {
  struct Case {
    int tab;
    int page;
    const char* title;
    bool rightArrow;
  };
  // Tab, page, title and whether the right arrow shows. Tabs 0, 1, 3, 4 and 5 open the page one
  // above or equal to their index; tab 2 opens the first of the four item pages, the one case here
  // with an arrow.
  const Case cases[] = {
      {0, 1, "同伴", false}, {1, 2, "等级", false}, {2, 10, "道具 1/4", true},
      {3, 3, "数据", false}, {4, 4, "图鉴", false}, {5, 5, "其他", false},
  };
  for (const Case& c : cases) {
    restart();
    Game& game = buildPlaying();
    tap(tab(c.tab));
    EXPECT_EQ(game.menus.page_no, c.page) << c.tab;
    EXPECT_EQ(game.menus.lbl_menu_name->string(), c.title);
    EXPECT_TRUE(game.menus.lbl_menu_name->isVisible());
    EXPECT_TRUE(game.menus.bg2->isVisible());
    EXPECT_FALSE(game.menus.menu_yajirusi[0]->isVisible());
    EXPECT_EQ(game.menus.menu_yajirusi[1]->isVisible(), c.rightArrow);
    EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
  }
}

TEST_F(TouchDispatchTest, TheBackButtonOfTheCompanionsPageClosesItAndBuysNothing) {
  Game& game = buildPlaying();
  tap(tab(0));
  // Row 1 open, the others covered, whatever the page drew.
  for (int i = 0; i < 6; ++i) game.menus.menu2_bg2[static_cast<std::size_t>(i)]->setVisible(i != 1);
  EXPECT_EQ(game.touchTarget(kBackButton), (TouchTarget{Kind::BackButton, 0}));
  EXPECT_EQ(game.touchTarget(row(1)), (TouchTarget{Kind::Row, 1}));
  // Row 1 is centred at y = 350 and its box still holds 23 points lower. The same reach down from
  // row 0 ends at 387, so 380 falls into the gap.
  EXPECT_EQ(game.touchTarget({160.0f, 327.0f}), (TouchTarget{Kind::Row, 1}));
  EXPECT_EQ(game.touchTarget({160.0f, 380.0f}), TouchTarget{});  // between rows 0 and 1
  EXPECT_EQ(game.touchTarget(row(2)), TouchTarget{});            // covered
  EXPECT_EQ(game.touchTarget({59.5f, 350.0f}), TouchTarget{});

  heard.clear();
  tap(kBackButton);
  EXPECT_EQ(game.menus.page_no, 0);
  EXPECT_FALSE(game.menus.bg2->isVisible());
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
}

TEST_F(TouchDispatchTest, BackButtonsReturnToTheBattleOrToTheOtherPage) {
  struct Case {
    const char* via;
    std::vector<Point> taps;
    int back;
  };
  // The taps are played in order from a fresh battle screen, and `back` is the page expected after
  // the back button. Pages opened from the other page return to it, page 5; the rest go to the
  // battle, page 0.
  const Case cases[] = {
      {"levels", {tab(1)}, 0},
      {"data", {tab(3)}, 0},
      {"encyclopedia", {tab(4)}, 0},
      {"other", {tab(5)}, 0},
      {"credits", {tab(5), row(4)}, 5},
      {"stock time", {tab(5), row(5)}, 5},
      {"items 2", {tab(2), kRightArrowSpot}, 0},
  };
  for (const Case& c : cases) {
    restart();
    Game& game = buildPlaying();
    for (const Point p : c.taps) tap(p);
    heard.clear();
    tap(kBackButton);
    EXPECT_EQ(game.menus.page_no, c.back) << c.via;
    // The page background stays up when the button leads to page 5 and goes away when it leads to
    // the battle.
    EXPECT_EQ(game.menus.bg2->isVisible(), c.back != 0) << c.via;
    EXPECT_FALSE(game.menus.menu_yajirusi[0]->isVisible()) << c.via;
    EXPECT_FALSE(game.menus.menu_yajirusi[1]->isVisible()) << c.via;
    if (c.back == 5) {
      EXPECT_EQ(game.menus.lbl_menu_name->string(), "其他") << c.via;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"})) << c.via;
  }
}

TEST_F(TouchDispatchTest, TheStockTimePagesBackButtonStopsItsTimer) {
  Game& game = onOtherPage();
  tap(row(5));
  ASSERT_EQ(game.menus.page_no, 8);
  EXPECT_EQ(game.menus.lbl_menu_name->string(), "加速时间确认");
  // Stands for the page's 60-second text timer.
  game.menus.lbl_syouhinmei[0]->runAction(RepeatForever::create(DelayTime::create(60.0)));
  tap(kBackButton);
  EXPECT_EQ(game.menus.lbl_syouhinmei[0]->numberOfRunningActions(), 0u);
  EXPECT_EQ(game.menus.page_no, 5);
}

TEST_F(TouchDispatchTest, ItemArrowsTurnOnlyWhenShownAndTheHiddenOnesDoNothing) {
  Game& game = buildPlaying();
  tap(tab(2));
  ASSERT_EQ(game.menus.page_no, 10);
  heard.clear();
  tap(kLeftArrowSpot);  // no left arrow on page 10
  EXPECT_EQ(game.menus.page_no, 10);
  EXPECT_TRUE(heard.empty());

  const char* const titles[] = {"道具 2/4", "道具 3/4", "道具 4/4"};
  for (int q = 11; q <= 13; ++q) {
    heard.clear();
    tap(kRightArrowSpot);
    EXPECT_EQ(game.menus.page_no, q);
    EXPECT_EQ(game.menus.lbl_menu_name->string(), titles[q - 11]);
    EXPECT_TRUE(game.menus.menu_yajirusi[0]->isVisible());
    // The right arrow stays up to page 12 and is gone on page 13, the last one; the left arrow is
    // shown on all three pages of this loop.
    EXPECT_EQ(game.menus.menu_yajirusi[1]->isVisible(), q < 13);
    EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
  }
  heard.clear();
  tap(kRightArrowSpot);  // no right arrow on page 13
  EXPECT_EQ(game.menus.page_no, 13);
  EXPECT_TRUE(heard.empty());

  tap(kLeftArrowSpot);
  EXPECT_EQ(game.menus.page_no, 12);
  EXPECT_EQ(game.menus.lbl_menu_name->string(), "道具 3/4");
  EXPECT_TRUE(game.menus.menu_yajirusi[1]->isVisible());
  // The arrow's box edge, 16 points from its centre.
  tap(14.0f, 276.0f);
  EXPECT_EQ(game.menus.page_no, 11);
}

TEST_F(TouchDispatchTest, AnArrowBoxEndsTheTouchEvenWhenItsArrowIsHidden) {
  Game& game = buildPlaying();
  turnToItemPage(game, 11);
  // Page 11 normally shows both arrows, so the right one is hidden by hand. The target is still
  // the arrow, unlike a hidden chest or stock icon, which lets the touch pass on to later tests;
  // the tap ends there without a turn or a sound.
  game.menus.menu_yajirusi[1]->setVisible(false);
  EXPECT_EQ(game.touchTarget(kRightArrowSpot), (TouchTarget{Kind::ItemArrow, kRightArrow}));
  tap(kRightArrowSpot);
  EXPECT_EQ(game.menus.page_no, 11);
  EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatchTest, RowsActByPage) {
  Game& game = buildPlaying();
  // Opens every row under both rules: the shop pages look at the cover (menu2_bg2), pages 5 and 8
  // at the frame (menu2_bg). A row that still does nothing is then closed by its page alone.
  auto allOpen = [&] {
    for (Sprite* cover : game.menus.menu2_bg2) cover->setVisible(false);
    for (Sprite* frame : game.menus.menu2_bg) frame->setVisible(true);
  };
  struct Case {
    int page;
    int row;
    bool acts;
  };
  // With everything open, the rows of pages 3, 4, 6 and 7 stay dead, and on page 8 row 4 answers
  // while rows 0 and 5 do not.
  const Case cases[] = {
      {1, 0, true}, {2, 5, true},  {3, 0, false}, {4, 1, false}, {5, 2, true},  {6, 0, false},
      {8, 4, true}, {8, 0, false}, {8, 5, false}, {10, 3, true}, {13, 5, true}, {7, 0, false},
  };
  for (const Case& c : cases) {
    // The page number is written directly and nothing is drawn, so touchTarget() sees exactly the
    // visibility that allOpen() sets.
    game.menus.page_no = c.page;
    allOpen();
    const TouchTarget expected = c.acts ? TouchTarget{Kind::Row, c.row} : TouchTarget{};
    EXPECT_EQ(game.touchTarget(row(c.row)), expected) << "page " << c.page << " row " << c.row;
  }
  // A covered row of a shop page, and a hidden frame of the other page or the reset row, do nothing.
  for (int page : {1, 2, 10}) {
    game.menus.page_no = page;
    allOpen();
    game.menus.menu2_bg2[3]->setVisible(true);
    EXPECT_EQ(game.touchTarget(row(3)), TouchTarget{}) << page;
  }
  for (int page : {5, 8}) {
    game.menus.page_no = page;
    allOpen();
    game.menus.menu2_bg[4]->setVisible(false);
    EXPECT_EQ(game.touchTarget(row(4)), TouchTarget{}) << page;
  }
  // A page the handler does not know: not even the back button.
  game.menus.page_no = 7;
  EXPECT_EQ(game.touchTarget(kBackButton), TouchTarget{});
}

TEST_F(TouchDispatchTest, TheOtherPagesRowsOpenLinksTheInterstitialHelpCreditsAndStockTime) {
  Game& game = onOtherPage();
  // The expected texts are built with the same Json class that writes out the log entries, so
  // quoting and escaping agree.
  const std::string openStore =
      Json::object().set("op", "open_url").set("url", linkAddress(Link::StorePage)).dump();
  const std::string openMaker =
      Json::object().set("op", "open_url").set("url", linkAddress(Link::MakerPage)).dump();
  const std::string interstitial =
      Json::object().set("op", "interstitial_show").set("spot", settings::kInterstitialSpotId).dump();

  tap(row(0));
  EXPECT_EQ(calls(), (std::vector<std::string>{openStore}));
  tap(row(1));
  EXPECT_EQ(calls(), (std::vector<std::string>{openMaker}));
  tap(row(2));
  EXPECT_EQ(calls(), (std::vector<std::string>{interstitial}));
  // One sound for each of the three rows tapped so far, none of which leaves page 5.
  EXPECT_EQ(heardCount("effect se_select.mp3"), 3);
  EXPECT_EQ(game.menus.page_no, 5);

  tap(row(4));
  EXPECT_EQ(game.menus.page_no, 6);
  EXPECT_EQ(game.menus.lbl_menu_name->string(), "信用");
  tap(kBackButton);
  tap(row(5));
  EXPECT_EQ(game.menus.page_no, 8);
  // The reset row plays no sound.
  heard.clear();
  // The reset row answers only while its frame is shown, so the frame is put up by hand before the
  // tap.
  game.menus.menu2_bg[4]->setVisible(true);
  tap(row(4));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(game.menus.page_no, 8);
}

TEST_F(TouchDispatchTest, TheSoundSwitchPressedTwiceShowsThePictureItShowedBefore) {
  Game& game = buildPlaying();
  ASSERT_TRUE(game.header.sound[0]->isVisible());
  // The switch has two pictures, of which one shows at a time: the first press swaps them, the
  // second swaps them back, and each plays the select sound.
  tap(209.0f, 468.0f);
  EXPECT_FALSE(game.header.sound[0]->isVisible());
  EXPECT_TRUE(game.header.sound[1]->isVisible());
  tap(209.0f, 468.0f);
  EXPECT_TRUE(game.header.sound[0]->isVisible());
  EXPECT_FALSE(game.header.sound[1]->isVisible());
  EXPECT_EQ(heardCount("effect se_select.mp3"), 2);
}

TEST_F(TouchDispatchTest, TheTweetButtonShowsTheHouseBannerFirst) {
  // The screenshot paints the pictures themselves.
  Director::shared().textureCache().setLoader(std::make_unique<SdlTextureLoader>(PELMIRA_RESOURCE_DIR, 1));
  Game& game = buildPlaying();
  // Hidden first, so that seeing the banner afterwards is the tap's doing.
  game.header.banner->setVisible(false);
  tap(305.0f, 468.0f);
  EXPECT_TRUE(game.header.banner->isVisible());
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
  const std::string screenshot =
      Json::object().set("op", "compose_image").set("width", 320).set("height", 568).dump();
  const std::vector<std::string> recorded = calls();
  // Searches the list instead of comparing it whole, as the tap may record further calls beside
  // the screenshot.
  EXPECT_NE(std::find(recorded.begin(), recorded.end(), screenshot), recorded.end());
}

TEST_F(TouchDispatchTest, TheTweetTextGroupsTheTapCountAndTheTotalDamage) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  app.progress().setTap_cnt(1234);
  app.progress().setAll_damage(5678901);
  EXPECT_EQ(game.tweetText(), "【1,234 回 TAP造成 5,678,901 的伤害！！ 】完全免费游戏「Pelmira」");
}

TEST_F(TouchDispatchTest, TheTweetRewardPaysSixHundredSecondsOfDamageAndSavesItWithTheDateAtOnce) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  // The sum passes 10^18, which a signed 64-bit integer still holds; its limit is about 9.2 x
  // 10^18.
  app.progress().setGoald(999999999999999999);  // the reward is not a hit: no cap
  run(1.0);
  // Read before the reward is paid and compared exactly below, which works because the test clock
  // stands still during the call.
  const double now = clock->wallClock();
  game.payTweetReward();
  // Only the tap: 100 a cycle over 13.7 s is 7 a second.
  EXPECT_EQ(app.progress().goald(), 999999999999999999 + 4200);
  EXPECT_EQ(game.header.lbl_gold->string(), "1,000,000,000,000,004,199");
  EXPECT_EQ(game.hits.lbl_comment->string(), "4,200 硬币入手！");
  EXPECT_EQ(app.progress().tweet_date(), now);
  UserDefaults::resetStandard();  // what a killed process keeps: the coins with the date
  EXPECT_EQ(UserDefaults::standard().dateForKey(keys::kTweetDate), now);
  EXPECT_EQ(readSavedPair(UserDefaults::standard(), keys::kGoaldPair), 999999999999999999 + 4200);
}

TEST_F(TouchDispatchTest, TheTweetButtonPaysItsRewardOnceADay) {
  // The screenshot paints the pictures themselves.
  Director::shared().textureCache().setLoader(std::make_unique<SdlTextureLoader>(PELMIRA_RESOURCE_DIR, 1));
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  // Exactly 86400 seconds ago already counts as a day gone, so the first tap pays. That payment
  // sets the date to now, and the second tap finds it too recent.
  app.progress().setTweet_date(clock->wallClock() - 86400);
  tap(305.0f, 468.0f);
  EXPECT_EQ(app.progress().goald(), 4200);
  // The first reward's message is wiped, so a second payment would show itself here as well as in
  // the coins. The button still plays its sound both times.
  game.hits.lbl_comment->setString("");
  tap(305.0f, 468.0f);
  EXPECT_EQ(app.progress().goald(), 4200);
  EXPECT_EQ(game.hits.lbl_comment->string(), "");
  EXPECT_EQ(heardCount("effect se_select.mp3"), 2);
}

TEST_F(TouchDispatchTest, TapsFromTheKillingHitUntilTheClosingPictureDoNothing) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  // With one hit point left the scripted tap is sure to kill.
  app.progress().setEnemy_hp(1);
  scriptTap();
  tap(kOnEnemy);
  ASSERT_TRUE(game.battle.syouri_flg);
  const int64_t coins = app.progress().goald();
  // The waits add up: the taps come 0, 3, 10 and 22.5 s after the killing hit, the last shortly
  // before the closing picture, which is up at 23.1 s in the next test.
  for (double wait : {0.0, 3.0, 7.0, 12.5}) {
    run(wait);
    heard.clear();
    for (const Point p : {kOnEnemy, tab(0), Point{305.0f, 468.0f}, Point{160.0f, 240.0f}}) tap(p);
    EXPECT_EQ(app.progress().tap_cnt(), 1);
    EXPECT_EQ(app.progress().goald(), coins);
    EXPECT_EQ(game.menus.page_no, 0);
    EXPECT_TRUE(heard.empty()) << heard.front();
  }
}

TEST_F(TouchDispatchTest, TheRestartTapOnTheClosingPictureStartsANewScreenAndCountsNothing) {
  // Both values go into the store before the screen is built, because the screen takes its enemy
  // and hit points from there.
  store().setInteger(16, keys::kEnemyNo);
  writeSavedPair(store(), keys::kEnemyHpPair, 1);
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  scriptTap();
  tap(40.0f, 280.0f);
  ASSERT_TRUE(game.battle.syouri_flg);
  run(23.1);
  ASSERT_TRUE(game.battle.korekara->isVisible());
  // No new screen has come by itself: after enemy 16 the old one waits for a tap.
  ASSERT_EQ(&current(), &game);
  // Taken after the kill, so that the tap on the picture can be shown to add neither a tap nor a
  // coin.
  const int taps = app.progress().tap_cnt();
  const int64_t coins = app.progress().goald();
  heard.clear();

  tap(40.0f, 280.0f);  // where the enemy stood
  frame();             // the scene change starts between frames
  ASSERT_TRUE(Director::shared().isInTransition());
  // A fade through black of 3 s, as after every other enemy.
  EXPECT_EQ(Director::shared().transition()->color(), kBlack);
  EXPECT_DOUBLE_EQ(Director::shared().transition()->duration(), 3.0);
  Game& next = current();
  EXPECT_NE(&next, &game);
  EXPECT_FALSE(next.battle.syouri_flg);
  EXPECT_EQ(app.progress().tap_cnt(), taps);
  EXPECT_EQ(app.progress().goald(), coins);
  EXPECT_EQ(app.progress().enemy_no(), 16);
  // The enemy number stays at 16 and the hit points are back to the full amount, the same figure
  // as enemy_max_hp once the fade is over.
  EXPECT_EQ(app.progress().enemy_hp(), 2222222222222);
  EXPECT_EQ(heardCount("effect se_bakuha2.mp3"), 0);
  // While the fade runs no touch reaches either screen.
  tap(40.0f, 280.0f);
  EXPECT_EQ(app.progress().tap_cnt(), taps);
  EXPECT_WITHIN_A_FRAME(timeUntil([] { return !Director::shared().isInTransition(); }, 4.0), 3.0);
  EXPECT_EQ(current().battle.enemy_max_hp, 2222222222222);
}

TEST_F(TouchDispatchTest, TwoTouchesOnTheClosingPictureBeforeTheNextFrameBuildOneNewScreen) {
  store().setInteger(16, keys::kEnemyNo);
  writeSavedPair(store(), keys::kEnemyHpPair, 1);
  Game& game = buildPlaying();
  scriptTap();
  tap(40.0f, 280.0f);
  run(23.1);
  ASSERT_TRUE(game.battle.korekara->isVisible());
  heard.clear();

  // Two fingers landing together arrive as two touch events within one frame.
  tap(40.0f, 280.0f);
  // No frame runs between the two taps, so the scene change has not begun and the second touch
  // still arrives at the old screen. It must not ask for another new one.
  tap(200.0f, 300.0f);
  frame();
  EXPECT_TRUE(Director::shared().isInTransition());
  EXPECT_NE(&current(), &game);
  // One new screen: its init stopped the victory music and started one battle track.
  EXPECT_EQ(heardCount("stop_music"), 1);
}

}  // namespace
}  // namespace pelmira
