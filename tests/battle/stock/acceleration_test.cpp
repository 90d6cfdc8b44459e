// Acceleration on the battle screen: the refill over real time, a start from a stock icon or from
// a chest, its end 60 s later, and the acceleration-time page's text and reset.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_layout.h"
#include "battle/menu_taps.h"
#include "platform/system/call_log.h"

namespace pelmira {
namespace {

constexpr double kMinute = 60.0;
const Point kOnEnemy{50.0f, 280.0f};
// The centre of stock icon i.
Point onIcon(int i) {
  return {14.0f + 24.0f * static_cast<float>(i), 442.0f};
}

class AccelerationTest : public MenuTapTest {
 protected:
  // A later launch whose store holds `stock` with its period started `minutesAgo` before now.
  Game& buildWithStock(int stock, double minutesAgo = 0.0) {
    store().setInteger(stock, keys::kFerverCnt);
    store().setDate(kStart - minutesAgo * kMinute, keys::kFerverDate);
    return buildPlaying();
  }

  static Progress& progress() { return AppController::shared().progress(); }

  std::vector<bool> icons() const {
    std::vector<bool> shown;
    for (const Sprite* icon : current().acceleration.sp_ferver) shown.push_back(icon->isVisible());
    return shown;
  }

  // The blue tint of a running acceleration, or the white, opaque, hidden box of none.
  void expectAccelerating(bool running) const {
    const Game& game = current();
    EXPECT_EQ(game.battle.speed, running ? 2.0f : 1.0f);
    EXPECT_EQ(game.acceleration.ksk->isVisible(), running);
    const Sprite& tint = *game.battle.taosu_bg;
    EXPECT_EQ(tint.isVisible(), running);
    EXPECT_EQ(tint.opacity(), running ? 64 : 255);
    EXPECT_EQ(tint.color(), running ? layout::kBlue : kWhite);
  }

  std::string pageCount() const { return current().menus.lbl_syouhinmei[0]->string(); }
  std::string pageNext() const { return current().menus.lbl_sec[0]->string(); }
};

TEST_F(AccelerationTest, AShownIconSpendsOneStockHidesTheIconsAndTintsTheScreen) {
  buildWithStock(2);
  tap(onIcon(3));  // hidden: nothing
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(progress().ferver_cnt(), 2);
  expectAccelerating(false);

  tap(onIcon(1));  // any shown icon spends one
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
  EXPECT_EQ(progress().ferver_cnt(), 1);
  EXPECT_EQ(icons(), std::vector<bool>(5, false));
  expectAccelerating(true);
  tap(onIcon(0));  // the speed refuses a second start
  EXPECT_EQ(progress().ferver_cnt(), 1);
}

TEST_F(AccelerationTest, SpendingFromAFullStockStartsANewPeriodOtherwiseTheDateStays) {
  struct Case {
    int stock;
    bool newPeriod;
  };
  for (const Case& c : {Case{5, true}, Case{3, false}}) {
    restart();
    buildWithStock(c.stock, 10);
    run(1.0);
    tap(onIcon(0));
    EXPECT_EQ(progress().ferver_cnt(), c.stock - 1);
    EXPECT_EQ(progress().ferver_date(), c.newPeriod ? clock->wallClock() : kStart - 10 * kMinute) << c.stock;
  }
}

TEST_F(AccelerationTest, TheStartWaitsForTheNextSave) {
  buildWithStock(5, 10);
  run(1.0);
  tap(onIcon(0));
  const double spentAt = clock->wallClock();
  EXPECT_EQ(store().integerForKey(keys::kFerverCnt), 5);
  EXPECT_EQ(store().dateForKey(keys::kFerverDate), kStart - 10 * kMinute);
  run(59.5);  // the 60-second refill and save
  EXPECT_EQ(store().integerForKey(keys::kFerverCnt), 4);
  EXPECT_EQ(store().dateForKey(keys::kFerverDate), spentAt);
}

TEST_F(AccelerationTest, ATapDealsTwiceItsDamage) {
  buildWithStock(1);
  tap(onIcon(0));
  struct Case {
    long draw;
    int64_t amount;
  };
  for (const Case& c : {Case{kDrawZero, 36}, Case{kDrawHalf, 40}, Case{kDrawOne, 44}}) {
    const int64_t before = progress().enemy_hp();
    scriptTap(kDrawHalf, kDrawHalf, c.draw);
    tap(kOnEnemy);
    EXPECT_EQ(before - progress().enemy_hp(), c.amount);
  }
}

TEST_F(AccelerationTest, EndsSixtySecondsAfterItsStartAndShowsOnlyTheIconsOfTheStock) {
  Game& game = buildWithStock(3);
  run(1.0);
  tap(onIcon(0));
  run(59.5);
  // The refill at 60 s sets every icon, also while accelerating.
  EXPECT_EQ(icons(), (std::vector<bool>{true, true, false, false, false}));
  expectAccelerating(true);
  std::array<Sprite*, 5>& icon = game.acceleration.sp_ferver;
  icon[0]->setVisible(false);
  icon[1]->setVisible(false);
  icon[3]->setVisible(true);
  EXPECT_WITHIN_A_FRAME(timeUntil([&] { return !game.acceleration.ksk->isVisible(); }, 2.0), 0.5);
  EXPECT_EQ(icons(),
            (std::vector<bool>{true, true, false, true, false}));  // icons past the stock keep theirs
  expectAccelerating(false);
  EXPECT_EQ(game.acceleration.ksk->numberOfRunningActions(), 0u);
}

TEST_F(AccelerationTest, AChestsAccelerationLeavesTheStockAndItsShownIconsInert) {
  Game& game = buildWithStock(2, 10);
  game.acceleration.startAcceleration();
  expectAccelerating(true);
  EXPECT_EQ(icons(), (std::vector<bool>{true, true, false, false, false}));
  tap(onIcon(0));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(progress().ferver_cnt(), 2);
  EXPECT_EQ(progress().ferver_date(), kStart - 10 * kMinute);
}

TEST_F(AccelerationTest, AKillingHitSetsTheSpeedBackButTheAccelerationEndsOnTime) {
  Game& game = buildWithStock(1);
  tap(onIcon(0));
  run(50.0);
  progress().setEnemy_hp(1);
  scriptTap();
  tap(kOnEnemy);
  ASSERT_TRUE(game.battle.syouri_flg);
  EXPECT_EQ(game.battle.speed, 1.0f);
  EXPECT_TRUE(game.acceleration.ksk->isVisible());
  EXPECT_WITHIN_A_FRAME(timeUntil([&] { return !game.acceleration.ksk->isVisible(); }, 11.0), 10.0);
  EXPECT_EQ(&current(), &game);  // still the defeated screen
  expectAccelerating(false);
}

TEST_F(AccelerationTest, TheRefillWritesAMissingDate) {
  store().setInteger(2, keys::kFerverCnt);
  store().setDate(std::nullopt, keys::kFerverDate);
  buildPlaying();
  EXPECT_EQ(progress().ferver_date(), kStart);
  EXPECT_EQ(store().dateForKey(keys::kFerverDate), kStart);
  EXPECT_EQ(store().integerForKey(keys::kFerverCnt), 2);
}

TEST_F(AccelerationTest, AStockItemBoughtOnThisScreenShortensTheNextRefill) {
  storeCoins(priceOf("安乐的宝石"));
  // 28 minutes of the period have run at the first refill: a stock at 28, none at 30.
  buildWithStock(1, 27.5);
  buyItem("安乐的宝石");
  EXPECT_EQ(progress().feaver_time(), 28);
  tapBack();
  run(60.5);
  EXPECT_EQ(progress().ferver_cnt(), 2);
  EXPECT_NEAR(progress().ferver_date().value_or(0.0), kStart + 60.0, kFrame);
  EXPECT_EQ(store().integerForKey(keys::kFerverCnt), 2);
}

TEST_F(AccelerationTest, AClockSetBackKeepsTheStockAndItsDateThroughTheRefills) {
  buildWithStock(3, -60);
  run(300.0);  // five refills and saves
  EXPECT_EQ(progress().ferver_cnt(), 3);
  EXPECT_EQ(progress().ferver_date(), kStart + 60 * kMinute);
  EXPECT_EQ(store().integerForKey(keys::kFerverCnt), 3);
  EXPECT_EQ(icons(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(AccelerationTest, ThePageOpenedFromItsRowShowsTheStockAndTheMinutesToTheNext) {
  struct Case {
    int stock;
    double minutesAgo;
    const char* count;
    const char* next;
  };
  const Case cases[] = {
      {3, 12.5, "加速力量数:3", "离下次加速力量剩余:18分"},
      {5, 0, "加速力量数:5", "加速力量最大数"},
      {5, 31, "加速力量数:5", "加速力量最大数"},  // the screen's refill used the period up
      // The period starts 59.5 minutes ahead: m is -59, truncated toward zero.
      {2, -59.5, "加速力量数:2", "离下次加速力量剩余:89分"},
  };
  for (const Case& c : cases) {
    restart();
    buildWithStock(c.stock, c.minutesAgo);
    openKskTimePage();
    EXPECT_EQ(pageCount(), c.count) << c.stock << ", " << c.minutesAgo;
    EXPECT_EQ(pageNext(), c.next) << c.stock << ", " << c.minutesAgo;
  }
}

TEST_F(AccelerationTest, ThePagesTimerRewritesItsTextAMinuteLater) {
  buildWithStock(3, 12.5);
  openKskTimePage();
  ASSERT_EQ(pageNext(), "离下次加速力量剩余:18分");
  // 13 whole minutes have run half a minute later; the text waits for the timer, 60 s after the
  // frame that wrote it first.
  EXPECT_WITHIN_A_FRAME(timeUntil([&] { return pageNext() == "离下次加速力量剩余:17分"; }, 61.0),
                        60.0 - kFrame);
  EXPECT_EQ(pageCount(), "加速力量数:3");
}

TEST_F(AccelerationTest, TheResetRowEmptiesTheStockAndStartsThePeriodAtOnceWithoutASound) {
  struct Case {
    const char* item;  // a stock item bought first, or none
    const char* next;
  };
  for (const Case& c :
       {Case{nullptr, "离下次加速力量剩余:30分"}, Case{"安乐的宝石", "离下次加速力量剩余:28分"}}) {
    restart();
    if (c.item) storeCoins(priceOf(c.item));
    Game& game = buildWithStock(5, 10);
    tap(onIcon(0));  // a stock start leaves 4
    ASSERT_EQ(progress().ferver_cnt(), 4);
    if (c.item) {
      buyItem(c.item);
      tapBack();
    }
    run(2.0);
    openKskTimePage();
    const int32_t storedStock = store().integerForKey(keys::kFerverCnt);
    heard.clear();
    CallLog::shared().clear();
    tap(59.0f, 170.0f);
    tap(160.0f, 194.0f);
    EXPECT_EQ(progress().ferver_cnt(), 4);  // both just outside the button
    EXPECT_EQ(store().integerForKey(keys::kFerverCnt), storedStock);
    tap(160.0f, 170.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(CallLog::shared().drain().empty());
    EXPECT_EQ(store().integerForKey(keys::kFerverCnt), 0);
    EXPECT_EQ(store().dateForKey(keys::kFerverDate), clock->wallClock());
    EXPECT_EQ(progress().ferver_cnt(), 0);
    EXPECT_EQ(progress().ferver_date(), store().dateForKey(keys::kFerverDate));
    EXPECT_EQ(icons(), std::vector<bool>(5, false));
    EXPECT_EQ(pageCount(), "加速力量数:0");
    EXPECT_EQ(pageNext(), c.next);
    EXPECT_EQ(game.hits.lbl_comment->string(), "游戏内时间更新了");
    expectAccelerating(true);  // a running acceleration goes on
  }
}

}  // namespace
}  // namespace pelmira
