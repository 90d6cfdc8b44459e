// Purchases through the headless runner: hiring, levelling and the items, with what the dumps show
// of the coins, counts, formation, messages, covers, timers and the saved state afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/catalogue_rows.h"
#include "battle/shop_runner.h"

namespace pelmira::shop {
namespace {

// Compared as a whole list, so a second click or a different sound fails as surely as a missing
// one.
const std::vector<std::string> kOneClick = {"se_select.mp3"};

TEST(ShopPurchases, HiringAWarriorWithExactlyItsPrice) {
  HeadlessRunner runner;
  // The dumps are read by position: calls 0 after the tab, game 1 and calls 2 after the hero's
  // row, then game 3, nodes 4, calls 5 and store 6 after the warrior's. Dump 0 is never checked.
  // It is there to take the tab's click out of the call log, because a later `dump calls` holds
  // just what was logged since the one before; without it dump 2 would not be empty.
  const std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(3000) + kRelaunch + tab(0) +
                             "dump calls\n" + row(0) + "dump game\ndump calls\n" + row(1) +
                             "dump game\ndump nodes\ndump calls\ndump store\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 7u);
  // The hero's row is covered: it buys nothing and makes no sound.
  EXPECT_EQ(run.dump(1)["goald"].asInt(), 3000);
  EXPECT_EQ(run.dump(1)["korvel_cnt"].asInt(), 1);
  EXPECT_TRUE(effects(run.dump(2)).empty());

  const JsonValue& game = run.dump(3);
  EXPECT_EQ(game["goald"].asInt(), 0);
  // The hero stands in korvel_cnt but not in cnt, so one hire gives cnt[1] = 1 and a total of 2.
  EXPECT_EQ(ints(game["cnt"]), (std::vector<int64_t>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(game["korvel_cnt"].asInt(), 2);
  EXPECT_EQ(game["korvel_kbn"][32].asInt(), 2);
  const JsonValue& nodes = run.dump(4);
  EXPECT_EQ(findNode(nodes, "korvel[32]")["texture"].asString(), "korvel2_4.png");
  EXPECT_TRUE(hasNode(nodes, "buki[32]"));
  EXPECT_TRUE(hasNode(nodes, "effect[32]"));
  EXPECT_EQ(text(nodes, "lbl_comment"), "战士成为同伴了");
  EXPECT_EQ(text(nodes, "lbl_gold"), "0");
  EXPECT_EQ(text(nodes, "lbl_syouhinmei[1]"), "战士    1 / 14");
  // The row has already moved on to the second warrior's price. With 0 coins left that price is
  // out of reach, which is why the cover is back although only 1 of 14 is hired.
  EXPECT_EQ(text(nodes, "lbl_nedan[1]"), "5,700");
  EXPECT_TRUE(visible(nodes, "menu2_bg2[1]"));
  EXPECT_EQ(effects(run.dump(5)), kOneClick);
  const JsonValue& store = run.dump(6);
  EXPECT_EQ(store["key_goald_1"]["value"].asInt(), 0);
  // The stored keys count kinds from 1 and the arrays from 0: row 1, cnt[1] and key ..._cnt_2 are
  // the same warrior.
  EXPECT_EQ(store["key_korvel_kbn_cnt_2"]["value"].asInt(), 1);
}

// The coins are the first two level prices added up: 3449 - 1500 = 1949, and 1949 - 1949 = 0. A
// price off by a single coin either leaves a remainder or blocks the second tap.
TEST(ShopPurchases, TwoLevelsOfTheWarriorFromTheirSum) {
  HeadlessRunner runner;
  // One warrior has to be owned before the relaunch, since the level row of a kind with no units
  // stays covered and the taps would buy nothing.
  const std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(3449) +
                             "set int key_korvel_kbn_cnt_2 1\n" + kRelaunch + tab(1) + row(1) +
                             "dump game\n" + row(1) + "dump game\ndump nodes\ndump calls\ndump store\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 5u);
  EXPECT_EQ(run.dump(0)["goald"].asInt(), 1949);
  EXPECT_EQ(run.dump(0)["lv"][1].asInt(), 2);
  EXPECT_EQ(run.dump(1)["goald"].asInt(), 0);
  EXPECT_EQ(run.dump(1)["lv"][1].asInt(), 3);
  const JsonValue& nodes = run.dump(2);
  EXPECT_EQ(text(nodes, "lbl_comment"), "战士的等级提升了");
  EXPECT_EQ(text(nodes, "lbl_syouhinmei[1]"), "战士   Lv 3 / 50");
  EXPECT_EQ(text(nodes, "lbl_nedan[1]"), "2,533");
  EXPECT_TRUE(visible(nodes, "menu2_bg2[1]"));
  // The tab's click, then one per level.
  EXPECT_EQ(effects(run.dump(3)), (std::vector<std::string>(3, "se_select.mp3")));
  EXPECT_EQ(run.dump(4)["key_korvel_kbn_lv_2"]["value"].asInt(), 3);
  EXPECT_EQ(run.dump(4)["key_goald_1"]["value"].asInt(), 0);
}

// The rate is cut to a whole number, so 0.7 reads as 0 and 1.4 as 1. The hero's stored count is
// set to 1 because it is otherwise 0 here, and the warrior's 0.7 alone would still read as 0 after
// the hire.
TEST(ShopPurchases, HiringRaisesTheRateOfDamageWhileAway) {
  HeadlessRunner runner;
  const std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(3000) +
                             "set int key_korvel_kbn_cnt_1 1\n" + kRelaunch + "dump game\n" + tab(0) +
                             row(1) + "dump game\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 2u);
  // 0.1 x (7 + 7) damage per second after the warrior, 0.1 x 7 before.
  EXPECT_EQ(run.dump(0)["sec_damage"].asInt(), 0);
  EXPECT_EQ(run.dump(1)["sec_damage"].asInt(), 1);
}

// Worked through: 150 / 13.7 gives 10 and 1000 / 13.7 gives 72, so 8.2 is cut to 8. At level 2 the
// terms are 11 and 83, so 9.4 is cut to 9. Ten warriors make the step large enough to survive the
// last truncation.
TEST(ShopPurchases, LevellingRaisesTheRateOfDamageWhileAway) {
  HeadlessRunner runner;
  const std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(100000) +
                             "set int key_korvel_kbn_cnt_1 1\nset int key_korvel_kbn_cnt_2 10\n" + kRelaunch +
                             "dump game\n" + tab(1) + row(1) + "dump game\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 2u);
  // Ten warriors, each term truncated: 0.1 x (150 / 13.7 + 1000 / 13.7) = 0.1 x 82 at level 1,
  // 0.1 x (155 / 13.7 + 1150 / 13.7) = 0.1 x 94 at level 2.
  EXPECT_EQ(run.dump(0)["sec_damage"].asInt(), 8);
  EXPECT_EQ(run.dump(1)["lv"][1].asInt(), 2);
  EXPECT_EQ(run.dump(1)["sec_damage"].asInt(), 9);
}

// One purchase sequence and the single game field it should change. A field that is a plain number
// has one entry in `expected`; a list field needs all its entries, so that the values an item must
// leave alone are checked too.
struct ItemCase {
  const char* what;
  std::vector<int> bought;  // shop indices, in order
  const char* field;
  std::vector<double> expected;  // the field's value, or its entries
};

// The swords build on each other in the same entry, 120 after the first and 324 after all three.
// The cases marked "alone" buy a later tier without the earlier ones, so its effect must not
// depend on them.
TEST(ShopPurchases, ItemsChangeTheirWorkingValueAndStaySoldOut) {
  const ItemCase cases[] = {
      {"long sword", {0}, "unit_damage", {20, 120, 600, 3500, 20000, 150000}},
      {"three swords", {0, 4, 9}, "unit_damage", {20, 324, 600, 3500, 20000, 150000}},
      {"first stock jewel", {2}, "feaver_time", {28}},
      {"first charm", {3}, "bonus_time", {55}},
      {"second charm alone", {8}, "bonus_time", {50}},
      {"third stock jewel alone", {13}, "feaver_time", {22}},
  };
  for (const ItemCase& c : cases) {
    HeadlessRunner runner;
    std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(999999999999) + kRelaunch;
    // buyItem starts from the battle, so each purchase has to close its page again before the
    // next. The nodes are dumped before that, while the row bought is still on screen.
    for (int n : c.bought) script += buyItem(n) + "dump nodes\n" + back();
    // A third launch would show the dialog advertisement over the screen; count this one as a first.
    script += "dump game\ndump store\nset int key_play_cnt 0\n" + std::string(kRelaunch);
    for (int n : c.bought) script += buyItem(n) + "dump nodes\n" + back();
    const HeadlessRun run = runOk(runner, script);
    const std::size_t k = c.bought.size();
    // With k items the dumps are k node dumps, the game at k, the store at k + 1 and k more node
    // dumps from k + 2. Three swords give 8: 0 to 2, 3, 4, and 5 to 7.
    ASSERT_EQ(run.dumps.size(), 2 * k + 2) << c.what;

    const JsonValue& value = run.dump(k)[c.field];
    if (value.isArray()) {
      std::vector<double> got;
      for (const JsonValue& v : value.asArray()) got.push_back(v.asDouble());
      EXPECT_EQ(got, c.expected) << c.what;
    } else {
      EXPECT_EQ(value.asDouble(), c.expected.front()) << c.what;
    }
    for (std::size_t i = 0; i < k; ++i) {
      const int n = c.bought[i];
      // A page reuses the same six row nodes, so the shop index is reduced to its place on the
      // page: item 9 is row 3 of the second page.
      const std::string mark = at("urikire_lbl", n % 6);
      const std::string cover = at("menu2_bg2", n % 6);
      const JsonValue& justBought = run.dump(i);
      const CatalogueRow& item = kCatalogueRows.at(static_cast<std::size_t>(n));
      EXPECT_EQ(text(justBought, "lbl_comment"), std::string(item.name) + " 入手了") << c.what << " " << n;
      EXPECT_TRUE(visible(justBought, mark)) << c.what << " " << n;
      EXPECT_TRUE(visible(justBought, cover)) << c.what << " " << n;
      const JsonValue& key = run.dump(k + 1)[item.key];
      EXPECT_EQ(key["type"].asString(), "int") << c.what << " " << n;
      EXPECT_EQ(key["value"].asInt(), 1) << c.what << " " << n;
      // After a relaunch the row is sold out; the tap on it buys nothing again.
      const JsonValue& later = run.dump(k + 2 + i);
      EXPECT_TRUE(visible(later, mark)) << c.what << " " << n;
      EXPECT_TRUE(visible(later, cover)) << c.what << " " << n;
    }
  }
}

// The item is marked as owned in the store before the relaunch, and 100000 coins would pay for it,
// so being sold out is all that stops the tap. A damage of 120 shows the stored item applied
// exactly once.
TEST(ShopPurchases, ASoldOutRowBuysNothing) {
  HeadlessRunner runner;
  const std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(100000) +
                             "set int key_item_sensi_1 1\n" + kRelaunch + tab(2) + "dump calls\n" + row(0) +
                             "dump game\ndump calls\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dump(1)["goald"].asInt(), 100000);
  EXPECT_EQ(ints(run.dump(1)["unit_damage"])[1], 120);
  EXPECT_TRUE(effects(run.dump(2)).empty());
}

TEST(ShopPurchases, SupportAttackItemsStartTheirTimersAtOnce) {
  HeadlessRunner runner;
  std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(999999999999) + kRelaunch;
  script += buyItem(1) + "dump calls\ndump nodes\n";
  // The two waits bracket the 2.1 s interval: 2.05 s falls just short of it and 2.15 s just past
  // it. The hit therefore belongs to the second call dump, and the first must hold none.
  script += "wait 2.05\ndump calls\nwait 0.1\ndump calls\ndump game\n";
  script += back() + buyItem(12) + "dump nodes\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 6u);
  EXPECT_EQ(effects(run.dump(0)).back(), "se_select.mp3");
  // A tier's timer shows as a running action on its own node, so the zeros on the other two prove
  // that item 1 started only its own.
  EXPECT_EQ(findNode(run.dump(1), "twitter")["actions"].asInt(), 1);
  EXPECT_EQ(findNode(run.dump(1), "star")["actions"].asInt(), 0);
  EXPECT_EQ(findNode(run.dump(1), "twitter_freand")["actions"].asInt(), 0);
  // The first support attack comes one interval, 2.1 s, after the purchase.
  const auto bakuha = [](const std::vector<std::string>& heard) {
    return std::count(heard.begin(), heard.end(), std::string("se_bakuha2.mp3"));
  };
  EXPECT_EQ(bakuha(effects(run.dump(2))), 0);
  EXPECT_EQ(bakuha(effects(run.dump(3))), 1);
  EXPECT_EQ(run.dump(4)["tap_cnt"].asInt(), 0);  // not counted as a tap
  // The third tier runs beside the first.
  EXPECT_EQ(findNode(run.dump(5), "twitter")["actions"].asInt(), 1);
  EXPECT_EQ(findNode(run.dump(5), "twitter_freand")["actions"].asInt(), 1);
}

TEST(ShopPurchases, HitsRefreshTheCompanionsPageButNotTheItemPages) {
  // 2990 coins are ten short of the first warrior, so the row starts covered and only the coins
  // from the support attack can open it.
  HeadlessRunner runner;
  // The owned support attack hits 2.1 s after the screen is built, about 0.6 s after the tab.
  const std::string companions = std::string(kLaunch) + tapAt(300, 300) + setCoins(2990) +
                                 "set int key_item_tap_1 1\n" + kRelaunch + tab(0) +
                                 "dump nodes\nwait 1.0\n" + "dump nodes\ndump game\n";
  HeadlessRun run = runOk(runner, companions);
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_TRUE(visible(run.dump(0), "menu2_bg2[1]"));
  // This has to hold before the cover means anything: if the hit paid less than ten coins, the row
  // would rightly stay covered. The item run guards its 30000 in the same way.
  ASSERT_GE(run.dump(2)["goald"].asInt(), 3000);
  EXPECT_FALSE(visible(run.dump(1), "menu2_bg2[1]"));

  HeadlessRunner itemRunner;
  const std::string items = std::string(kLaunch) + tapAt(300, 300) + setCoins(29990) +
                            "set int key_item_tap_1 1\n" + kRelaunch + tab(2) +
                            "wait 1.0\ndump game\ndump nodes\n" + rightArrow() + "dump nodes\n" +
                            leftArrow() + "dump nodes\n";
  run = runOk(itemRunner, items);
  ASSERT_EQ(run.dumps.size(), 4u);
  ASSERT_GE(run.dump(0)["goald"].asInt(), 30000);
  EXPECT_TRUE(visible(run.dump(1), "menu2_bg2[0]"));  // drawn before the coins grew
  // Turning to the next page and back draws the rows anew, and only then does the cover follow the
  // new coins.
  EXPECT_FALSE(visible(run.dump(3), "menu2_bg2[0]"));
}

// A stored 20 is shown as it is, not cut to 14, and is still treated as full. A check for a count
// equal to the cap would open the row again. The coins are ample, so the price cannot be what
// covers it.
TEST(ShopPurchases, StoredCountsAboveTheCapKeepTheRowCovered) {
  HeadlessRunner runner;
  const std::string script = std::string(kLaunch) + tapAt(300, 300) + setCoins(999999999999) +
                             "set int key_korvel_kbn_cnt_2 20\n" + kRelaunch + tab(0) + "dump nodes\n" +
                             row(1) + "dump game\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(text(run.dump(0), "lbl_syouhinmei[1]"), "战士    20 / 14");
  EXPECT_TRUE(visible(run.dump(0), "menu2_bg2[1]"));
  EXPECT_EQ(run.dump(1)["cnt"][1].asInt(), 20);
  EXPECT_EQ(run.dump(1)["goald"].asInt(), 999999999999);
}

// Number 17 has no table entry, so the full hit points fall back to 0 while the current ones are
// still shown. The page has to open without reading past the table.
TEST(ShopPurchases, TheDataPageOfAnEnemyOutsideTheTableShowsNoFullHitPoints) {
  HeadlessRunner runner;
  const std::string script = std::string(kLaunch) + tapAt(300, 300) + "set int key_enemy_no 17\n" +
                             kRelaunch + tab(3) + "dump nodes\n";
  const HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(text(run.dump(0), "lbl_nedan[2]"), "200,000 / 0");
}

}  // namespace
}  // namespace pelmira::shop
