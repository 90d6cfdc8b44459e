// The menu pages through the headless runner on both screen heights: what each row shows, where,
// at which size, and what is hidden, from a first launch with no coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/shop_runner.h"
#include "build_settings.h"

namespace pelmira::shop {
namespace {

// Anchor x as a fraction of the node's width: 0 puts its left edge at the position, 0.5 its
// centre. Both are exact in binary, so an equality check is enough.
constexpr float kLeft = 0.0f;
constexpr float kMiddle = 0.5f;

// The first launch's help picture takes the first tap; then each page is dumped in this order.
enum PageDump {
  // The values index the run's dumps, so their order must match the dump commands in
  // visitEveryPage. kOtherAgain must stay last, because the expected number of dumps is
  // kOtherAgain + 1.
  kDataPage,
  kCompanions,
  kLevels,
  kItems10,
  kItems13,
  kOther,
  kCredits,
  kKskTime,
  kOtherAgain
};

// Puts all the pages into one launch. The back button leads from a tab's page to the battle, but
// from the credits and acceleration-time pages to the other page. That is why the other page is
// left open while its rows 4 and 5 are tapped, and why the dump after the last back shows it
// again.
std::string visitEveryPage() {
  // The data page is still expected to show 0 taps after this, so the tap that closes the help
  // picture is not counted.
  std::string s = std::string(kLaunch) + tapAt(300, 300);
  s += tab(3) + "dump nodes\n" + back();
  s += tab(0) + "dump nodes\n" + back();
  s += tab(1) + "dump nodes\n" + back();
  // The items tab opens on page 10, and three right arrows lead through 11 and 12 to 13. Only the
  // two end pages are dumped.
  s += tab(2) + "dump nodes\n" + rightArrow() + rightArrow() + rightArrow() + "dump nodes\n" + back();
  s += tab(5) + "dump nodes\n";
  s += row(4) + "dump nodes\n" + back();
  // The acceleration-time page's timer writes its first row in the next frame.
  s += row(5) + "wait 0.05\ndump nodes\n" + back() + "dump nodes\n";
  return s;
}

// The expected state of one node in one dump. A hidden node is still held to its position and
// anchor, so moving it while it is out of sight fails too.
struct Shown {
  int dump;
  std::string node;
  const char* text;  // nullptr: not a label, or its text is not looked at
  // Whole numbers, which a float holds exactly. The same positions are expected on both screen
  // heights.
  float x, y;
  float anchorX;  // the anchor's x; every row text is vertically centred
  int font;       // 0: not looked at
  bool visible;
};

// Row i has its middle line at y = 410 - 60 * i, so row 5 lies at 110. On the data, companions,
// levels and item pages the caption sits 12 above that line and lbl_sec 12 below, which gives 122
// and 98 in row 5. menu2_bg has two boxes per row, i and i + 6, so 5 and 11 share a position. Some
// texts depend on the price rules: the first warrior's 3,000 and 7 are the hire price with none
// owned and one unit's damage at level 1, so changing those rules changes this table.
std::vector<Shown> expectations() {
  return {
      // Data page: captions at their spot, values centred on the row's middle line.
      {kDataPage, "lbl_syouhinmei[0]", "TAP回数：", 120, 422, kLeft, 10, true},
      {kDataPage, "lbl_nedan[0]", "0", 160, 410, kMiddle, 10, true},
      {kDataPage, "lbl_syouhinmei[1]", "总伤害：", 120, 362, kLeft, 10, true},
      {kDataPage, "lbl_nedan[1]", "0", 160, 350, kMiddle, 10, true},
      {kDataPage, "lbl_syouhinmei[2]", "怪物的ＨＰ：", 120, 302, kLeft, 10, true},
      {kDataPage, "lbl_nedan[2]", "200,000 / 200,000", 160, 290, kMiddle, 10, true},
      {kDataPage, "lbl_syouhinmei[3]", "宝箱获得回数：", 120, 242, kLeft, 10, true},
      {kDataPage, "lbl_nedan[3]", "0", 160, 230, kMiddle, 10, true},
      {kDataPage, "lbl_sec[0]", nullptr, 120, 398, kLeft, 10, false},
      {kDataPage, "menu_kyara[0]", nullptr, 80, 410, kMiddle, 0, false},
      {kDataPage, "menu_coin[0]", nullptr, 124, 410, kMiddle, 0, false},
      {kDataPage, "menu2_bg2[2]", nullptr, 160, 290, kMiddle, 0, false},
      {kDataPage, "menu2_bg[3]", nullptr, 160, 230, kMiddle, 0, true},
      {kDataPage, "menu2_bg[4]", nullptr, 160, 170, kMiddle, 0, false},
      {kDataPage, "menu2_bg[11]", nullptr, 160, 110, kMiddle, 0, false},
      {kDataPage, "lbl_syouhinmei[4]", nullptr, 120, 182, kLeft, 10, false},
      {kDataPage, "lbl_nedan[5]", nullptr, 132, 110, kLeft, 10, false},
      {kDataPage, "lbl_sec[5]", nullptr, 120, 98, kLeft, 10, false},
      {kDataPage, "menu_kyara[5]", nullptr, 80, 110, kMiddle, 0, false},
      // Companions page: the hero's row, always covered, and the first warrior's.
      {kCompanions, "lbl_syouhinmei[0]", "korvel    1 / 1", 120, 422, kLeft, 10, true},
      {kCompanions, "lbl_nedan[0]", "0", 132, 410, kLeft, 10, true},
      {kCompanions, "lbl_sec[0]", "", 120, 398, kLeft, 10, true},
      {kCompanions, "menu_kyara[0]", nullptr, 80, 410, kMiddle, 0, true},
      {kCompanions, "menu_coin[0]", nullptr, 124, 410, kMiddle, 0, true},
      {kCompanions, "menu2_bg2[0]", nullptr, 160, 410, kMiddle, 0, true},
      {kCompanions, "lbl_syouhinmei[1]", "战士    0 / 14", 120, 362, kLeft, 10, true},
      {kCompanions, "lbl_nedan[1]", "3,000", 132, 350, kLeft, 10, true},
      {kCompanions, "lbl_sec[1]", "1秒 7 的伤害", 120, 338, kLeft, 10, true},
      {kCompanions, "menu2_bg2[1]", nullptr, 160, 350, kMiddle, 0, true},
      {kCompanions, "lbl_syouhinmei[5]", "魔导士    0 / 10", 120, 122, kLeft, 10, true},
      {kCompanions, "lbl_nedan[5]", "220,000,000", 132, 110, kLeft, 10, true},
      {kCompanions, "lbl_sec[5]", "1秒 7,751 的伤害", 120, 98, kLeft, 10, true},
      {kCompanions, "urikire_lbl[1]", nullptr, 160, 350, kMiddle, 0, false},
      // Levels page.
      {kLevels, "lbl_syouhinmei[0]", "korvel＆TAP攻击   Lv 1 / 50", 120, 422, kLeft, 10, true},
      {kLevels, "lbl_nedan[0]", "10,000", 132, 410, kLeft, 10, true},
      {kLevels, "lbl_sec[0]", "", 120, 398, kLeft, 10, true},
      {kLevels, "menu_kyara[0]", nullptr, 80, 410, kMiddle, 0, true},
      {kLevels, "menu_coin[0]", nullptr, 124, 410, kMiddle, 0, true},
      {kLevels, "lbl_syouhinmei[5]", "魔导士   Lv 1 / 50", 120, 122, kLeft, 10, true},
      {kLevels, "lbl_nedan[5]", "110,000,000", 132, 110, kLeft, 10, true},
      {kLevels, "menu2_bg2[5]", nullptr, 160, 110, kMiddle, 0, true},
      // Item pages: name and description centred, price at its spot, no unit icon.
      {kItems10, "lbl_syouhinmei[0]", "长剑", 160, 422, kMiddle, 10, true},
      {kItems10, "lbl_nedan[0]", "30,000", 132, 410, kLeft, 10, true},
      {kItems10, "lbl_sec[0]", "战士的基础攻击力上升", 160, 398, kMiddle, 10, true},
      {kItems10, "menu_kyara[0]", nullptr, 80, 410, kMiddle, 0, false},
      {kItems10, "menu_coin[0]", nullptr, 124, 410, kMiddle, 0, true},
      {kItems10, "menu2_bg2[0]", nullptr, 160, 410, kMiddle, 0, true},
      {kItems10, "urikire_lbl[0]", nullptr, 160, 410, kMiddle, 0, false},
      {kItems10, "lbl_syouhinmei[1]", "援护攻击稀", 160, 362, kMiddle, 10, true},
      {kItems13, "lbl_syouhinmei[5]", "天之魔导书", 160, 122, kMiddle, 10, true},
      {kItems13, "lbl_nedan[5]", "220,000,000,000", 132, 110, kLeft, 10, true},
      {kItems13, "lbl_sec[5]", "魔导士的基础攻击力超大提升", 160, 98, kMiddle, 10, true},
      {kItems13, "lbl_syouhinmei[0]", "占星指环", 160, 422, kMiddle, 10, true},
      // Other page: one centred caption per row.
      {kOther, "lbl_syouhinmei[0]", "对游戏的评价", 160, 410, kMiddle, 18, true},
      {kOther, "lbl_syouhinmei[1]", "游戏官网", 160, 350, kMiddle, 20, true},
      {kOther, "lbl_syouhinmei[2]", "其他游戏", 160, 290, kMiddle, 20, true},
      {kOther, "lbl_syouhinmei[3]", "游戏方法", 160, 230, kMiddle, 20, true},
      {kOther, "lbl_syouhinmei[4]", "信用", 160, 170, kMiddle, 20, true},
      {kOther, "lbl_syouhinmei[5]", "加速时间确认", 160, 110, kMiddle, 20, true},
      {kOther, "lbl_nedan[0]", nullptr, 132, 410, kLeft, 10, false},
      {kOther, "lbl_sec[5]", nullptr, 120, 98, kLeft, 10, false},
      {kOther, "menu_kyara[2]", nullptr, 80, 290, kMiddle, 0, false},
      {kOther, "menu_coin[2]", nullptr, 124, 290, kMiddle, 0, false},
      {kOther, "menu2_bg[5]", nullptr, 160, 110, kMiddle, 0, true},
      {kOther, "menu2_bg[11]", nullptr, 160, 110, kMiddle, 0, true},
      // Credits page: name over address, both centred; the last row hidden.
      {kCredits, "lbl_syouhinmei[0]", settings::kCredits[0].name, 160, 418, kMiddle, 18, true},
      {kCredits, "lbl_sec[0]", settings::kCredits[0].url, 160, 398, kMiddle, 10, true},
      {kCredits, "lbl_syouhinmei[4]", settings::kCredits[4].name, 160, 178, kMiddle, 18, true},
      {kCredits, "lbl_sec[4]", settings::kCredits[4].url, 160, 158, kMiddle, 10, true},
      {kCredits, "lbl_nedan[0]", nullptr, 132, 410, kLeft, 10, false},
      {kCredits, "menu_kyara[0]", nullptr, 80, 410, kMiddle, 0, false},
      {kCredits, "menu2_bg[4]", nullptr, 160, 170, kMiddle, 0, true},
      {kCredits, "menu2_bg[5]", nullptr, 160, 110, kMiddle, 0, false},
      {kCredits, "menu2_bg[11]", nullptr, 160, 110, kMiddle, 0, false},
      {kCredits, "lbl_syouhinmei[5]", nullptr, 120, 122, kLeft, 10, false},
      {kCredits, "lbl_sec[5]", nullptr, 120, 98, kLeft, 10, false},
      // Acceleration-time page.
      {kKskTime, "lbl_syouhinmei[0]", "加速力量数:0", 160, 422, kMiddle, 14, true},
      {kKskTime, "lbl_sec[0]", "离下次加速力量剩余:30分", 160, 398, kMiddle, 14, true},
      {kKskTime, "menu2_bg[0]", nullptr, 160, 410, kMiddle, 0, true},
      {kKskTime, "lbl_syouhinmei[1]", "加速力量最大持有数为5个", 160, 362, kMiddle, 10, true},
      {kKskTime, "lbl_sec[1]", "离下次加速力量到最大剩余30分钟", 160, 338, kMiddle, 10, true},
      {kKskTime, "lbl_syouhinmei[2]", "如果上面的数值记录有误、请点击按键更新时间", 160, 302, kMiddle, 10,
       true},
      {kKskTime, "lbl_sec[2]", "让游戏内的时间复原吧", 160, 278, kMiddle, 10, true},
      {kKskTime, "lbl_syouhinmei[3]", "更新时间的话会使加速力量全部丢失", 160, 242, kMiddle, 10, true},
      {kKskTime, "lbl_sec[3]", "全部加速力量会在使用后进行更新", 160, 218, kMiddle, 10, true},
      {kKskTime, "menu2_bg[1]", nullptr, 160, 350, kMiddle, 0, false},
      {kKskTime, "menu2_bg[9]", nullptr, 160, 230, kMiddle, 0, false},
      {kKskTime, "lbl_syouhinmei[4]", "更新游戏内时间", 160, 170, kMiddle, 16, true},
      {kKskTime, "lbl_sec[4]", "", 120, 158, kLeft, 10, true},
      {kKskTime, "menu2_bg[4]", nullptr, 160, 170, kMiddle, 0, true},
      {kKskTime, "menu2_bg[10]", nullptr, 160, 170, kMiddle, 0, true},
      {kKskTime, "lbl_syouhinmei[5]", "", 120, 122, kLeft, 10, true},
      {kKskTime, "lbl_sec[5]", "", 120, 98, kLeft, 10, true},
      {kKskTime, "menu2_bg[5]", nullptr, 160, 110, kMiddle, 0, false},
      {kKskTime, "lbl_nedan[0]", nullptr, 132, 410, kLeft, 10, false},
      {kKskTime, "lbl_nedan[4]", nullptr, 132, 170, kLeft, 10, false},
      {kKskTime, "menu_kyara[4]", nullptr, 80, 170, kMiddle, 0, false},
      // Back on the other page, every box shows again with the other page's captions.
      {kOtherAgain, "lbl_syouhinmei[5]", "加速时间确认", 160, 110, kMiddle, 20, true},
      {kOtherAgain, "menu2_bg[1]", nullptr, 160, 350, kMiddle, 0, true},
      {kOtherAgain, "menu2_bg[5]", nullptr, 160, 110, kMiddle, 0, true},
  };
}

// The parameter is the screen height handed to runOk; each test below runs once per height.
class ShopPagesTest : public ::testing::TestWithParam<int> {};

TEST_P(ShopPagesTest, EachPageShowsItsRows) {
  HeadlessRunner runner;
  const HeadlessRun run = runOk(runner, visitEveryPage(), GetParam());
  // Stops here if the count is off, since the indices used below would then reach a missing page
  // or the wrong one.
  ASSERT_EQ(run.dumps.size(), static_cast<std::size_t>(kOtherAgain + 1));
  for (const Shown& s : expectations()) {
    const JsonValue& n = findNode(run.dump(static_cast<std::size_t>(s.dump)), s.node);
    const std::string where = "dump " + std::to_string(s.dump) + " " + s.node;
    // The check has to come first: comparing a std::string with a null char pointer is undefined.
    if (s.text != nullptr) {
      EXPECT_EQ(n["text"].asString(), s.text) << where;
    }
    EXPECT_EQ(n["pos"][0].asDouble(), s.x) << where;
    EXPECT_EQ(n["pos"][1].asDouble(), s.y) << where;
    EXPECT_EQ(n["anchor"][0].asDouble(), s.anchorX) << where;
    // Shown has no field for the anchor's y, because all the listed nodes, sprites included, are
    // centred vertically.
    EXPECT_EQ(n["anchor"][1].asDouble(), kMiddle) << where;
    if (s.font != 0) {
      EXPECT_EQ(n["font_size"].asDouble(), s.font) << where;
    }
    EXPECT_EQ(n["visible"].asBool(), s.visible) << where;
  }
}

// Counts the actions running on the first caption. Exactly 1 shows that opening the page does not
// start a second timer, and 0 after the back button shows that it was stopped. The other page uses
// the same label, so a timer left running would write the stock text over its caption.
TEST_P(ShopPagesTest, TheAccelerationTimePageRunsOneTimerUntilItsBackButton) {
  HeadlessRunner runner;
  const HeadlessRun run = runOk(runner, visitEveryPage(), GetParam());
  EXPECT_EQ(findNode(run.dump(kKskTime), "lbl_syouhinmei[0]")["actions"].asInt(), 1);
  EXPECT_EQ(findNode(run.dump(kOtherAgain), "lbl_syouhinmei[0]")["actions"].asInt(), 0);
  // No other page starts one.
  for (int d : {kDataPage, kCompanions, kLevels, kItems10, kOther, kCredits}) {
    // These dumps are taken before the acceleration-time page is opened, so a 0 here does not
    // depend on its back button.
    EXPECT_EQ(findNode(run.dump(static_cast<std::size_t>(d)), "lbl_syouhinmei[0]")["actions"].asInt(), 0)
        << d;
  }
}

// Visits the item pages first, so that marks have already been shown when the other tabs open. The
// pages share the same six mark nodes, and one left visible would turn up in dumps 2 to 5.
TEST_P(ShopPagesTest, NoPageButTheItemPagesShowsASoldOutMark) {
  HeadlessRunner runner;
  std::string script = std::string(kLaunch);
  // The relaunch makes the game read the flags and coins just stored. Item n is on page 10 + n / 6
  // in row n % 6: key_item_madou_3 is item 23, so page 13, row 5. The coins exceed the dearest
  // price of 220000000000, so a cover on an item row can only come from owning the item.
  script += "set int key_item_sensi_1 1\nset int key_item_madou_3 1\n" + setCoins(999999999999) +
            std::string(kRelaunch);
  // The help picture belongs to the first launch, so after the relaunch the first tap can go
  // straight to the tab.
  script += tab(2) + "dump nodes\n";
  script += rightArrow() + rightArrow() + rightArrow() + "dump nodes\n" + back();
  for (int t : {0, 1, 3, 5}) script += tab(t) + "dump nodes\n" + back();
  const HeadlessRun run = runOk(runner, script, GetParam());
  ASSERT_EQ(run.dumps.size(), 6u);
  // Owned: marked and covered with coins to spare; the others open.
  EXPECT_TRUE(visible(run.dump(0), "urikire_lbl[0]"));
  EXPECT_TRUE(visible(run.dump(0), "menu2_bg2[0]"));
  EXPECT_FALSE(visible(run.dump(0), "urikire_lbl[1]"));
  EXPECT_FALSE(visible(run.dump(0), "menu2_bg2[1]"));
  EXPECT_TRUE(visible(run.dump(1), "urikire_lbl[5]"));
  EXPECT_TRUE(visible(run.dump(1), "menu2_bg2[5]"));
  // Row 0 was marked on page 10. On page 13 it holds item 18, which is not owned, so the mark has
  // to be cleared when the page changes.
  EXPECT_FALSE(visible(run.dump(1), "urikire_lbl[0]"));
  for (std::size_t d = 2; d < 6; ++d) {
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(visible(run.dump(d), at("urikire_lbl", i))) << d << " " << i;
  }
}

// The lambda supplies the suffix of the test name, as in
// Screens/ShopPagesTest.EachPageShowsItsRows/h480. GoogleTest accepts only letters, digits and
// underscores there, and two parameters must not give the same suffix.
INSTANTIATE_TEST_SUITE_P(Screens, ShopPagesTest, ::testing::Values(480, 568),
                         [](const ::testing::TestParamInfo<int>& screen) {
                           // Not "h" + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict).
                           std::string name = "h";
                           // append returns a reference to the local name, but the lambda's
                           // deduced return type is std::string, so the caller gets a copy.
                           return name.append(std::to_string(screen.param));
                         });

}  // namespace
}  // namespace pelmira::shop
