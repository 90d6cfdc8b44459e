// The bridges the battle screen's header buttons call: Game Center, the friend ranking, the tweet
// with its screenshot and daily test, and the sound switch; and the services set up at launch.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_controller.h"
#include "app/tweet_day.h"
#include "build_settings.h"
#include "platform/engine/director.h"
#include "platform/render/rgba_image.h"
#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"
#include "platform/store/user_defaults.h"
#include "support/app_test_env.h"
#include "support/call_records.h"

namespace pelmira {
namespace {

using testing::JsonValue;
using testing::recordedCalls;
using testing::recordedOps;

// Launches the app and then empties the call log, so a test sees only the calls made by the bridge
// it uses. The log shows what reached each service and in which order; visible() shows which view
// ended up on top.
class ServiceBridges : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.launch());
    CallLog::shared().drain();
  }
  // Dereferences the controller's pointer, so it may be used only after a successful launch.
  static NavigationController& nav() { return *AppController::shared().navController(); }
  static std::string visible() { return nav().visibleViewController()->name(); }

  testing::AppTestEnv env;
};

TEST_F(ServiceBridges, GameCenterGetsTheThreeScoresExactlyThenTheLeaderboardView) {
  AppController& app = AppController::shared();
  // A negative count must arrive as it is, neither clamped nor dropped.
  app.progress().setTap_cnt(-5);
  // 2^53 + 1 is the first whole number a double cannot hold, so its exact arrival shows that the
  // score stays an integer all the way.
  app.progress().setAll_damage((int64_t{1} << 53) + 1);
  app.progress().setBonus_cnt(2147483647);
  app.showGameCenter();
  const auto scores = recordedCalls("report_score");
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0]["leaderboard"].asString(), "tapcount");
  EXPECT_EQ(scores[0]["value"].asInt(), -5);
  EXPECT_EQ(scores[1]["leaderboard"].asString(), "totaldamage");
  EXPECT_EQ(scores[1]["value"].asInt(), (int64_t{1} << 53) + 1);
  EXPECT_EQ(scores[2]["leaderboard"].asString(), "bonuscount");
  EXPECT_EQ(scores[2]["value"].asInt(), 2147483647);
  // The delegate has to be set before the view is presented, because the view's close button
  // depends on it.
  EXPECT_EQ(recordedOps(), (std::vector<std::string>{"report_score", "report_score", "report_score",
                                                     "leaderboard_delegate", "present"}));
  EXPECT_TRUE(recordedCalls("present")[0]["animated"].asBool());
  EXPECT_EQ(visible(), "leaderboard");

  // Its close button asks the delegate, which dismisses it animated.
  CallLog::shared().drain();
  ASSERT_TRUE(Application::shared().dismissTopView());
  ASSERT_EQ(recordedCalls("dismiss").size(), 1u);
  EXPECT_EQ(recordedCalls("dismiss")[0]["view"].asString(), "leaderboard");
  EXPECT_TRUE(recordedCalls("dismiss")[0]["animated"].asBool());
  EXPECT_EQ(visible(), "director");
}

TEST_F(ServiceBridges, TheSignInViewIsPresentedAnimatedWhenTheSystemGivesOne) {
  GameCenter& gameCenter = Application::shared().gameCenter();
  class SignIn : public ViewController {
   public:
    std::string name() const override { return "sign_in"; }
    void touchBegan(ViewPoint) override {}
  };
  // Without a view there is nothing to present, and the engine stays on top.
  ASSERT_TRUE(gameCenter.callAuthenticateHandler(nullptr));
  EXPECT_EQ(visible(), "director");
  ASSERT_TRUE(gameCenter.callAuthenticateHandler(std::make_shared<SignIn>()));
  EXPECT_EQ(visible(), "sign_in");
  // One call in total for both handler calls, so the null view did not present anything.
  ASSERT_EQ(recordedCalls("present").size(), 1u);
  EXPECT_TRUE(recordedCalls("present")[0]["animated"].asBool());
}

TEST_F(ServiceBridges, TheFriendRankingIsSetUpAtLaunchWithItsBoardsAndInvitation) {
  // SetUp emptied the log after the first launch, so the set-up calls have to be recorded by
  // another one.
  ASSERT_TRUE(env.relaunch());
  const auto setups = recordedCalls("ranking_setup");
  ASSERT_EQ(setups.size(), 1u);
  const JsonValue& setup = setups[0];
  EXPECT_EQ(setup["app_id"].asString(), settings::kRankingAppId);
  EXPECT_EQ(setup["app_key"].asString(), settings::kRankingAppKey);
  EXPECT_TRUE(setup["delegate"].asBool());
  EXPECT_FALSE(setup["test_mode"].asBool());
  struct Board {
    const char* id;
    const char* name;
    const char* unit;
  };
  const Board boards[] = {
      {"damage_rank", "总伤害", "伤害"}, {"tap_rank", "tap回数", "回"}, {"bonus_rank", "宝箱获得回数", "回"}};
  ASSERT_EQ(setup["boards"].size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(setup["boards"][i]["id"].asString(), boards[i].id);
    EXPECT_EQ(setup["boards"][i]["name"].asString(), boards[i].name);
    EXPECT_EQ(setup["boards"][i]["unit"].asString(), boards[i].unit);
    EXPECT_EQ(setup["boards"][i]["order"].asInt(), 1);
    EXPECT_EQ(setup["boards"][i]["decimals"].asInt(), 0);
  }
  EXPECT_EQ(AppController::shared().t_boards().size(), 3u);
  const std::string invitation = setup["invitation"].asString();
  // The invitation must end with the game's name and the store link; the wording before them is
  // not fixed here.
  const std::string ending = std::string("完全免费游戏「Pelmira」") + settings::kStoreUrl;
  // Sizes are unsigned, so without this check a short invitation would make the subtraction below
  // wrap round. It also demands some text before the ending.
  ASSERT_GT(invitation.size(), ending.size());
  EXPECT_EQ(invitation.substr(invitation.size() - ending.size()), ending);
  // The set-up comes after the launch counter and before the Game Center sign-in.
  const std::vector<std::string> ops = recordedOps();
  // Gives the index of the first call with this op. One that was never recorded gets ops.size(),
  // which is past every real index.
  const auto at = [&](const char* op) { return std::find(ops.begin(), ops.end(), op) - ops.begin(); };
  EXPECT_LT(at("dialog_ad_load"), at("ranking_setup"));
  EXPECT_LT(at("ranking_setup"), at("gc_authenticate_handler"));
  EXPECT_EQ(ops.back(), "gc_authenticate_handler");
}

TEST_F(ServiceBridges, TheFriendRankingGetsTheScoresAsDoublesThenItsScreenAndTheEngineResumes) {
  AppController& app = AppController::shared();
  app.progress().setTap_cnt(12);
  // The same 2^53 + 1 as in the Game Center test, but this service takes doubles, so
  // 9007199254740993 becomes 9007199254740992.
  app.progress().setAll_damage((int64_t{1} << 53) + 1);
  app.progress().setBonus_cnt(3);
  // Paused by hand, so the last check shows that the call itself resumes the engine.
  Director::shared().pause();
  app.showTwitterRank();
  const auto scores = recordedCalls("ranking_score");
  ASSERT_EQ(scores.size(), 3u);
  // The boards come in the order damage, tap, bonus, while Game Center gets the tap count first.
  EXPECT_EQ(scores[0]["board"].asString(), "damage_rank");
  EXPECT_EQ(scores[0]["value"].asDouble(), 9007199254740992.0);  // rounded to the nearest double
  EXPECT_EQ(scores[1]["board"].asString(), "tap_rank");
  EXPECT_EQ(scores[1]["value"].asDouble(), 12.0);
  EXPECT_EQ(scores[2]["board"].asString(), "bonus_rank");
  EXPECT_EQ(scores[2]["value"].asDouble(), 3.0);
  EXPECT_EQ(visible(), "ranking");
  EXPECT_FALSE(Director::shared().isPaused());
}

TEST_F(ServiceBridges, TheScreenshotIsTheWindowInWholePointsAndZeroesTheNextStep) {
  for (float height : {568.0f, 480.0f}) {
    // The extra 0.75 shows that the size is cut off, not rounded: 568.75 has to give 568 and not
    // 569.
    Director::shared().setWinSize({320.0f, height + 0.75f});
    // Cleared on each round, so the flag checked at the end was set by this screenshot.
    Director::shared().setNextDeltaTimeZero(false);
    const auto image = AppController::shared().takeGrabScreenImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 320);
    EXPECT_EQ(image->height(), static_cast<int>(height));
    EXPECT_EQ(image->at(10, 10), (Rgba{0, 0, 0, 255}));  // nothing running yet: opaque black
    EXPECT_TRUE(Director::shared().nextDeltaTimeZero());
  }
}

TEST_F(ServiceBridges, TheTweetSheetGetsTextPictureAndLinkAndShowsWithoutAnimation) {
  // Width and height differ, so swapping them would be noticed.
  auto picture = std::make_shared<const RgbaImage>(4, 3);
  AppController::shared().twitter("【1 回】", "https://example.com/app", picture);
  // The sheet is filled with text, picture and link before it is presented.
  EXPECT_EQ(recordedOps(), (std::vector<std::string>{"compose_create", "compose_text", "compose_image",
                                                     "compose_url", "present"}));
  EXPECT_EQ(recordedCalls("compose_text")[0]["text"].asString(), "【1 回】");
  EXPECT_EQ(recordedCalls("compose_image")[0]["width"].asInt(), 4);
  EXPECT_EQ(recordedCalls("compose_url")[0]["url"].asString(), "https://example.com/app");
  EXPECT_FALSE(recordedCalls("present")[0]["animated"].asBool());
  EXPECT_EQ(visible(), "compose");
}

// The two volumes before the switch and the single value that both must have after it.
struct VolumeCase {
  float se_vol;
  float bgm_vol;
  float after;
};

TEST_F(ServiceBridges, TheSoundSwitchTurnsBothVolumesOffFromExactlyHalfAndOnFromAnythingElse) {
  // From 0.5 and 0.5 both go to 0. The other cases end at 0.5 for both: a mixed pair comes out
  // equal, and 0.49 counts as off, not as nearly half.
  for (const VolumeCase& c : {VolumeCase{0.5f, 0.5f, 0.0f}, VolumeCase{0.0f, 0.5f, 0.5f},
                              VolumeCase{0.0f, 0.0f, 0.5f}, VolumeCase{0.49f, 0.0f, 0.5f}}) {
    AppController& app = AppController::shared();
    app.progress().setSe_vol(c.se_vol);
    app.progress().setBgm_vol(c.bgm_vol);
    // Setting the volumes may not be what is counted, so the log is emptied just before the
    // switch.
    CallLog::shared().drain();
    app.volChange();
    EXPECT_EQ(app.progress().se_vol(), c.after) << c.se_vol;
    EXPECT_EQ(app.progress().bgm_vol(), c.after) << c.se_vol;
    const auto calls = recordedCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["op"].asString(), "music_volume");
    EXPECT_EQ(calls[1]["op"].asString(), "effects_volume");
    EXPECT_EQ(calls[0]["value"].asDouble(), c.after);
    // A second instance on the same folder reads the file, so it shows only what has been
    // synchronized.
    UserDefaults disk(UserDefaults::standard().folder());  // saved at once
    EXPECT_EQ(disk.floatForKey("key_bgm_vol"), c.after);
    EXPECT_EQ(disk.floatForKey("key_se_vol"), c.after);
  }
}

// Runs in the given time zone and restores the one before.
class TimeZone {
 public:
  // Copies the old value into a string before setenv, which may invalidate the pointer from
  // getenv. tzset then makes the C library take up the new zone.
  explicit TimeZone(const char* tz) {
    if (const char* old = getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Stays empty if TZ was not set, which is different from an empty TZ; the destructor then
  // removes the variable instead of setting it.
  std::optional<std::string> old_;
};

// A last reward time, a current time and whether a new reward is due between them; nullopt means
// that none was ever paid.
struct TweetCase {
  const char* name;
  std::optional<double> tweet;
  double now;
  bool due;
};

TEST(TweetDay, TheRewardIsDueOnceTheLastOneLiesOnAnEarlierLocalDay) {
  // 2023-11-14 00:01 and the day before at 23:59 in Tokyo (UTC+9) lie on one UTC day.
  constexpr double kTokyoMidnight = 1699887600.0;  // 2023-11-14 00:00 in Tokyo
  // Local days are compared, not elapsed time: two minutes across midnight are enough, while 59
  // minutes within one day are not. A last reward on a later day than now is not due either. At
  // 2^60 seconds the year no longer fits an int, so those two cases depend only on lying before or
  // after now.
  const TweetCase cases[] = {
      {"23:59 then 00:01", kTokyoMidnight - 60, kTokyoMidnight + 60, true},
      {"earlier the same day", kTokyoMidnight + 60, kTokyoMidnight + 3600, false},
      {"the same moment", kTokyoMidnight + 60, kTokyoMidnight + 60, false},
      {"a later day than today", kTokyoMidnight + 86400 * 2, kTokyoMidnight + 60, false},
      {"a year earlier", kTokyoMidnight - 86400 * 366, kTokyoMidnight, true},
      {"never paid", std::nullopt, kTokyoMidnight, true},
      {"beyond the calendar, before now", -0x1p60, kTokyoMidnight, true},
      {"beyond the calendar, after now", 0x1p60, kTokyoMidnight, false},
  };
  TimeZone tokyo("Asia/Tokyo");
  for (const TweetCase& c : cases) EXPECT_EQ(tweet_day::rewardDue(c.tweet, c.now), c.due) << c.name;
  // In UTC the first case is one day: not due.
  TimeZone utc("UTC");
  // In UTC the two moments are 14:59 and 15:01 on 13 November. The zones nest: on leaving the
  // test, utc is destroyed first and brings Tokyo back, then tokyo restores the original.
  EXPECT_FALSE(tweet_day::rewardDue(kTokyoMidnight - 60, kTokyoMidnight + 60));
}

TEST(TweetDay, DayNumbersOrderTheDays) {
  // Year * 10000 + month * 100 + day: 20230000 + 1100 + 14 = 20231114. The year weighs most, so
  // comparing the numbers compares the dates.
  EXPECT_EQ(tweet_day::dayNumber({2023, 11, 14}), 20231114);
  EXPECT_LT(tweet_day::dayNumber({2023, 12, 31}), tweet_day::dayNumber({2024, 1, 1}));
  // 300000 * 10000 is already 3000000000, above the 32-bit limit of 2147483647, so the product has
  // to be computed in 64 bits.
  EXPECT_EQ(tweet_day::dayNumber({300000, 1, 1}), int64_t{3000000101});  // beyond 32 bits
}

TEST_F(ServiceBridges, GetTweetCoinAsksAboutTheHeldDateAndTheClock) {
  // UTC has no daylight saving time, so 86400 seconds back is always the previous day, whatever
  // zone the machine uses.
  TimeZone utc("UTC");
  AppController& app = AppController::shared();
  const double now = env.clock().wallClock();
  app.progress().setTweet_date(now - 86400);
  EXPECT_TRUE(app.getTweetCoin());
  app.progress().setTweet_date(now);
  EXPECT_FALSE(app.getTweetCoin());
  // No held date counts as never paid, so the reward is due.
  app.progress().setTweet_date(std::nullopt);
  EXPECT_TRUE(app.getTweetCoin());
}

}  // namespace
}  // namespace pelmira
