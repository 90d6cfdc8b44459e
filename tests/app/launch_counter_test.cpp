// The launch counter: "key_play_cnt" + 1 saved at once, the review prompt on every tenth launch
// while the review flag is 0, the dialog advertisement wait on every third launch after the first.
#include "app/launch_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/app_controller.h"
#include "platform/shell/application.h"
#include "platform/store/user_defaults.h"
#include "platform/system/link.h"
#include "platform/system/run_loop.h"
#include "support/app_test_env.h"
#include "support/call_records.h"

namespace pelmira {
namespace {

using launch_counter::LaunchStep;
using testing::recordedCalls;

// What the launch just made did: the prompt shown, the wait started, or neither.
LaunchStep whatTheLaunchDid() {
  // The two effects are read from the application itself: an alert on top means the prompt, and a
  // single run loop entry means the dialog wait's timer.
  const bool prompt = Application::shared().topAlert() != nullptr;
  const bool wait = Application::shared().runLoop().size() == 1;
  // One launch may do one of the two at most, even when its count fits both rules.
  EXPECT_FALSE(prompt && wait);
  return prompt ? LaunchStep::ReviewPrompt : wait ? LaunchStep::DialogWait : LaunchStep::Nothing;
}

// States the rule a second time, apart from the code under test. The order matters at 30, a
// multiple of both 10 and 3: with review 0 the prompt wins, and with review 1 the launch falls
// through to the wait.
LaunchStep expectedStep(int launch, int review) {
  if (launch % 10 == 0 && review == 0) return LaunchStep::ReviewPrompt;
  if (launch > 1 && launch % 3 == 0) return LaunchStep::DialogWait;
  return LaunchStep::Nothing;
}

int savedCount() {
  // A new UserDefaults over the same folder sees what was written out, so a count held only in
  // memory would not pass.
  UserDefaults disk(UserDefaults::standard().folder());  // what is on disk
  return disk.integerForKey("key_play_cnt");
}

// Running to 31 takes in 10, 20 and 30, and 30 is the one launch where both rules meet. The whole
// series runs once for each value of the review flag.
TEST(LaunchCounter, Launches1To31PromptWaitOrDoNothing) {
  for (int review : {0, 1}) {
    testing::AppTestEnv env;
    ASSERT_TRUE(env.launch());
    // The flag is stored after the first launch and takes effect from the relaunches on. Launch 1
    // does nothing whatever its value.
    AppController::shared().progress().defaults()->setInteger(review, "key_review");
    AppController::shared().progress().defaults()->synchronize();
    EXPECT_EQ(whatTheLaunchDid(), LaunchStep::Nothing);
    EXPECT_EQ(savedCount(), 1);
    for (int launch = 2; launch <= 31; ++launch) {
      ASSERT_TRUE(env.relaunch());
      EXPECT_EQ(savedCount(), launch);
      EXPECT_EQ(whatTheLaunchDid(), expectedStep(launch, review))
          << "launch " << launch << ", review " << review;
    }
  }
}

// Calls the counter's functions without an app, which allows old counts that ordinary play does
// not reach, such as negative ones.
TEST(LaunchCounter, TheRuleOnItsOwn) {
  struct Case {
    int32_t old;
    int review;
    LaunchStep step;
  };
  const Case cases[] = {
      {0, 0, LaunchStep::Nothing},      {1, 0, LaunchStep::Nothing},       {2, 0, LaunchStep::DialogWait},
      {9, 0, LaunchStep::ReviewPrompt}, {9, 1, LaunchStep::Nothing},       {29, 0, LaunchStep::ReviewPrompt},
      {29, 1, LaunchStep::DialogWait},  {-1, 0, LaunchStep::ReviewPrompt},  // 0 is a multiple of 10
      {-4, 1, LaunchStep::Nothing},  // -3 is a multiple of 3, but the old count is below 1
  };
  for (const Case& c : cases) {
    // The step looks at both counts. With an old count of 29 and review 1 the new count is 30: no
    // prompt because of the flag, but a wait because 30 is a multiple of 3.
    EXPECT_EQ(launch_counter::step(c.old, launch_counter::next(c.old), c.review), c.step) << c.old;
  }
}

TEST(LaunchCounter, StopsAtTheLargest32BitCount) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(launch_counter::next(kMax - 1), kMax);
  // The count stays at its maximum instead of overflowing to a negative number.
  EXPECT_EQ(launch_counter::next(kMax), kMax);
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  AppController::shared().progress().defaults()->setInteger(kMax, "key_play_cnt");
  AppController::shared().progress().defaults()->synchronize();
  ASSERT_TRUE(env.relaunch());
  EXPECT_EQ(savedCount(), kMax);
  // 2147483647 is a multiple of neither 10 nor 3, so a count stuck there does nothing at each
  // later launch.
  EXPECT_EQ(whatTheLaunchDid(), LaunchStep::Nothing);
}

TEST(LaunchCounter, AMissingCountIsZero) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  // The first launch has already saved 1. Without the removal the relaunch would save 2, so a 1
  // afterwards shows that the missing key was read as 0.
  AppController::shared().progress().defaults()->removeObjectForKey("key_play_cnt");
  AppController::shared().progress().defaults()->synchronize();
  ASSERT_TRUE(env.relaunch());
  EXPECT_EQ(savedCount(), 1);
}

// The tenth launch: the prompt, then an answer, then the twentieth launch.
class ReviewAnswer : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.launch());
    // The relaunch turns 9 into 10, which brings up the prompt. The flag is still 0 at this point.
    setCount(9);
    ASSERT_TRUE(env.relaunch());
    ASSERT_NE(Application::shared().topAlert(), nullptr);
  }
  // Writes the count out at once, so the next relaunch starts from it.
  static void setCount(int count) {
    AppController::shared().progress().defaults()->setInteger(count, "key_play_cnt");
    AppController::shared().progress().defaults()->synchronize();
  }
  testing::AppTestEnv env;
};

// The parameter is the button index. Button 0 saves the flag and opens the review page, button 1
// saves the flag only, and button 2 does neither, so the prompt comes back later.
TEST_P(ReviewAnswer, SavesTheFlagAndOpensTheReviewPageAsAnswered) {
  const int answer = GetParam();
  // Leaves only the calls made by the answer, so open_url can be counted exactly.
  CallLog::shared().drain();
  ASSERT_TRUE(Application::shared().answerAlert(answer));
  UserDefaults disk(UserDefaults::standard().folder());
  EXPECT_EQ(disk.integerForKey("key_review"), answer == 2 ? 0 : 1);
  const auto opened = recordedCalls("open_url");
  ASSERT_EQ(opened.size(), answer == 0 ? 1u : 0u);
  if (answer == 0) {
    EXPECT_EQ(opened[0]["url"].asString(), linkAddress(Link::StoreReview));
  }
  // The flag read at this launch stays.
  EXPECT_EQ(AppController::shared().progress().review(), 0);

  // Launch 20 is a multiple of 10 but not of 3. With the flag saved it does nothing at all, where
  // launch 30 would start the dialog wait.
  setCount(19);
  ASSERT_TRUE(env.relaunch());
  EXPECT_EQ(whatTheLaunchDid(), answer == 2 ? LaunchStep::ReviewPrompt : LaunchStep::Nothing);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ReviewAnswer, ::testing::Values(0, 1, 2));

TEST(ReviewPrompt, TheTextIsTheTitleBeforeSystem7AndTheMessageFrom7On) {
  struct Case {
    const char* version;
    bool inTitle;
  };
  // The system version is the machine's: put back the default whatever happens.
  struct DefaultVersionAfterwards {
    // A destructor also runs when a failed ASSERT leaves the test early, so later tests do not
    // inherit the changed version.
    ~DefaultVersionAfterwards() {
      Application::shared().setSystemVersion(Application::kDefaultSystemVersion);
    }
  } restore;
  // The versions include three-part ones on both sides of 7, so the choice has to rest on the
  // leading number.
  for (const Case& c : {Case{"6.1", true}, Case{"6.1.3", true}, Case{"7.0", false}, Case{"8.4.1", false}}) {
    testing::AppTestEnv env;
    Application::shared().setSystemVersion(c.version);
    ASSERT_TRUE(env.launch());
    CallLog::shared().drain();
    // Asks for the prompt directly, so the launch count plays no part here.
    AppController::shared().showReview();
    const auto alerts = recordedCalls("alert");
    ASSERT_EQ(alerts.size(), 1u);
    const std::string text = "请在AppStore上给个评价鼓励我们吧！";
    // Exactly one of the title and the message holds the text, and the other is null rather than
    // an empty string.
    EXPECT_EQ(alerts[0]["title"].isNull(), !c.inTitle) << c.version;
    EXPECT_EQ(alerts[0]["message"].isNull(), c.inTitle) << c.version;
    EXPECT_EQ((c.inTitle ? alerts[0]["title"] : alerts[0]["message"]).asString(), text);
    // The button order is fixed, because the answer is passed on as an index: 0, 1 and 2 are the
    // cases ReviewAnswer goes through.
    ASSERT_EQ(alerts[0]["buttons"].size(), 3u);
    EXPECT_EQ(alerts[0]["buttons"][0].asString(), "帮助");
    EXPECT_EQ(alerts[0]["buttons"][1].asString(), "以后不显示");
    EXPECT_EQ(alerts[0]["buttons"][2].asString(), "算了");
  }
}

}  // namespace
}  // namespace pelmira
