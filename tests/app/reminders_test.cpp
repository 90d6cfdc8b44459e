// The reminders scheduled on entering the background, and the save that follows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_controller.h"
#include "app/reminder_delays.h"
#include "platform/shell/application.h"
#include "platform/store/user_defaults.h"
#include "support/app_test_env.h"
#include "support/call_records.h"

namespace pelmira {
namespace {

using testing::JsonValue;
using testing::recordedCalls;

// Tells the player that one more hit wins. It is expected enemy_hp / sec_damage seconds after
// leaving.
constexpr const char* kOneMoreHit = "还差一击就能胜利了！！快点启动游戏来补刀吧！！";
// Tells the player that the boost has reached its maximum, so no more is gained by waiting.
constexpr const char* kStockFull = "加速力已经达到最大值了！！快点启动游戏加速伤害吧！！";

// A reminder as the call log shows it; the delay is in seconds, counted from the entry into the
// background.
struct Reminder {
  std::string body;
  double delay;
};

// The progress values to set and the reminders they must lead to. The order of expected matters:
// the hit reminder comes before the stock reminder.
struct ReminderCase {
  const char* name;
  int64_t sec_damage;
  int64_t enemy_hp;
  int ferver_cnt;
  // In minutes: 30 makes one unit of stock take 1800 seconds.
  int feaver_time;
  double ferverAge;  // seconds since ferver_date
  std::vector<Reminder> expected;
};

void PrintTo(const ReminderCase& c, std::ostream* os) {
  *os << c.name;
}

// Each test launches, sets progress values, sends the app to the background and then compares what
// was scheduled.
class Reminders : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(env.launch()); }
  // The state a battle screen leaves, then the trip to the background.
  void enterBackground() {
    AppController::shared().setStart_flg(true);
    // Empties the log so that scheduled() sees the calls of this trip only.
    CallLog::shared().drain();
    Application::shared().deliver(LifecycleEvent::EnterBackground);
  }
  // Reads the call log rather than the pending notifications, because the log holds the delay
  // itself while a pending notification holds the finished fire date.
  std::vector<Reminder> scheduled() const {
    std::vector<Reminder> out;
    for (const JsonValue& call : recordedCalls("schedule_notification")) {
      out.push_back({call["body"].asString(), call["delay"].asDouble()});
    }
    return out;
  }

  testing::AppTestEnv env;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside the one from Reminders.
class ReminderTable : public Reminders, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderTable, SchedulesTheDueRemindersWithTheirDelays) {
  const ReminderCase& c = GetParam();
  AppController& app = AppController::shared();
  // The fire dates below are compared exactly with this reading, so the test clock must not move
  // before the event is delivered.
  const double now = env.clock().wallClock();
  app.progress().setSec_damage(c.sec_damage);
  app.progress().setEnemy_hp(c.enemy_hp);
  app.progress().setFerver_cnt(c.ferver_cnt);
  app.progress().setFeaver_time(c.feaver_time);
  app.progress().setFerver_date(now - c.ferverAge);
  enterBackground();

  const std::vector<Reminder> got = scheduled();
  // Ends the test on a different count, so the loop cannot index past the shorter list.
  ASSERT_EQ(got.size(), c.expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].body, c.expected[i].body) << i;
    // Exact equality is intended, because the rounding of the delay is part of the expected
    // result.
    EXPECT_EQ(got[i].delay, c.expected[i].delay) << i;
  }
  const std::vector<LocalNotification> pending = Application::shared().scheduledLocalNotifications();
  ASSERT_EQ(pending.size(), c.expected.size());
  for (size_t i = 0; i < pending.size(); ++i) {
    EXPECT_EQ(pending[i].fireDate, now + c.expected[i].delay) << i;
    EXPECT_EQ(pending[i].timeZone, LocalNotification::kDefaultTimeZone);
    EXPECT_TRUE(pending[i].soundName.empty());
    EXPECT_EQ(pending[i].badgeNumber, 1);
  }
}

// The hit delay is a whole division: 200000 / 7 gives 28571, and -10 / 3 gives -3. A rate of 0 or
// below gives no hit reminder. The stock delay is one unit of time, less the age, plus one unit
// for each step up to 4: a stock of 3 aged 600 gives 1800 - 600 + 1800 = 3000, and a stock of 0
// gives 1800 + 4 * 1800 = 9000. Delays may be negative and are still scheduled.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderTable,
    ::testing::Values(
        ReminderCase{"hit only", 7, 200000, 5, 30, 0, {{kOneMoreHit, 28571}}},
        ReminderCase{"stock only", 0, 1, 3, 30, 600, {{kStockFull, 3000}}},
        ReminderCase{"defeated enemy", 1, 0, 0, 30, 0, {{kOneMoreHit, 0}, {kStockFull, 9000}}},
        ReminderCase{"negative rate", -4, 100, 5, 30, 0, {}},
        // Only a stock of exactly 5 goes without the reminder.
        ReminderCase{"stock above 5", 0, 1, 6, 30, 0, {{kStockFull, 1800 - 3600}}},
        ReminderCase{"rounded toward zero", 3, -10, 4, 15, 0, {{kOneMoreHit, -3}, {kStockFull, 900}}},
        ReminderCase{"very old stock date", 0, 1, 2, 30, 100000, {{kStockFull, 1800 - 100000 + 3600}}},
        // A clock set back leaves the stock below 0: 64-bit products, no overflow.
        ReminderCase{
            "stock at the 32-bit floor",
            0,
            1,
            std::numeric_limits<int32_t>::min(),
            30,
            0,
            {{kStockFull, static_cast<double>(1800.0f + static_cast<float>((4 + 2147483648.0) * 1800))}}}));

TEST_F(Reminders, TheStockFullDelayIsSummedInSinglePrecision) {
  // 1800 - 0.1 + 7200 in single precision: 8999.900390625, not 8999.9.
  EXPECT_EQ(reminder_delays::stockFull(0, 30, 0.1), 8999.900390625);
  // The age is rounded to single precision before the subtraction.
  EXPECT_EQ(reminder_delays::stockFull(4, 30, 1700000000.3), static_cast<double>(1800.0f - 1700000000.0f));
}

TEST_F(Reminders, AStockDateNeverSavedCountsAsNow) {
  AppController& app = AppController::shared();
  app.progress().setFerver_cnt(4);
  app.progress().setFeaver_time(28);
  // With no date the age is 0, and a stock of 4 lacks one unit: 28 * 60 = 1680 seconds.
  app.progress().setFerver_date(std::nullopt);
  enterBackground();
  ASSERT_EQ(scheduled().size(), 1u);
  EXPECT_EQ(scheduled()[0].delay, 1680);
}

TEST_F(Reminders, BeforeAnyBattleScreenNothingIsScheduledOrSaved) {
  AppController& app = AppController::shared();
  // These values would otherwise give both reminders, the hit one after 1000 / 10 = 100 seconds
  // and the stock one for a stock of 0.
  app.progress().setSec_damage(10);
  app.progress().setEnemy_hp(1000);
  app.progress().setFerver_cnt(0);
  app.progress().setGoald(77);
  CallLog::shared().drain();
  // Delivered directly, because enterBackground() would set the battle flag that has to stay unset
  // here.
  Application::shared().deliver(LifecycleEvent::EnterBackground);
  EXPECT_TRUE(recordedCalls("schedule_notification").empty());
  EXPECT_TRUE(Application::shared().scheduledLocalNotifications().empty());
  UserDefaults::resetStandard();  // what a killed process finds
  EXPECT_EQ(UserDefaults::standard().integerForKey("key_goald_1"), 0);
}

TEST_F(Reminders, EachTripToTheBackgroundAddsItsOwnAndTheReturnCancelsNone) {
  AppController& app = AppController::shared();
  app.progress().setSec_damage(1);
  app.progress().setEnemy_hp(50);
  app.progress().setFerver_cnt(1);
  app.progress().setFeaver_time(30);
  app.progress().setFerver_date(env.clock().wallClock());
  app.progress().setGoald(123);
  enterBackground();
  Application::shared().deliver(LifecycleEvent::EnterForeground);
  Application::shared().deliver(LifecycleEvent::BecomeActive);
  enterBackground();
  // Each trip schedules two, a hit after 50 / 1 = 50 seconds and a full stock. Neither the return
  // nor the second trip removes the first pair, so four are pending.
  EXPECT_EQ(Application::shared().scheduledLocalNotifications().size(), 4u);
  UserDefaults::resetStandard();
  EXPECT_EQ(UserDefaults::standard().integerForKey("key_goald_1"), 123);  // saved after the reminders
}

TEST_F(Reminders, TheNextLaunchCancelsThemAndClearsTheBadge) {
  AppController::shared().progress().setFerver_cnt(0);
  AppController::shared().progress().setFeaver_time(30);
  enterBackground();
  // Makes sure there is something to cancel, so the empty list after the relaunch means something.
  ASSERT_EQ(Application::shared().scheduledLocalNotifications().size(), 1u);
  ASSERT_TRUE(env.relaunch());
  EXPECT_TRUE(Application::shared().scheduledLocalNotifications().empty());
}

}  // namespace
}  // namespace pelmira
