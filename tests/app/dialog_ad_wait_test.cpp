// The dialog advertisement wait of every third launch: a tick every second of the frame clock
// that shows the dialog once it has loaded, or once more than 10 s of the wall clock have passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_controller.h"
#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"
#include "platform/shell/window.h"
#include "platform/store/user_defaults.h"
#include "platform/system/run_loop.h"
#include "platform/system/system_log.h"
#include "support/app_test_env.h"
#include "support/call_records.h"

namespace pelmira {
namespace {

using testing::JsonValue;
using testing::recordedCalls;

// Drives the wait through a simulated clock and reads its progress from the recorded log lines.
// The fixture launches once and stores a play count of 2, and thirdLaunch then relaunches into the
// wait with the content set to load or not. Each test runs frames and checks the ticks, the dialog
// on show and the run loop, whose single entry is the wait itself. Log lines gather until the call
// log is drained, so tests drain between stages.
constexpr const char* kTick = "endSplashScreenWhenNeeded";
constexpr const char* kReady = "Quenby basic content is ready";
constexpr const char* kNotAvailable = "Quenby content is not available";

class DialogAdWait : public ::testing::Test {
 protected:
  void SetUp() override {
    setSystemLogEcho(false);
    ASSERT_TRUE(env.launch());
    // The relaunch adds one to the stored count, so 2 becomes 3, which is the first count that
    // starts a wait.
    AppController::shared().progress().defaults()->setInteger(
        2, "key_play_cnt");  // the next launch is the third
    AppController::shared().progress().defaults()->synchronize();
  }
  // The echo is a process-wide setting, so it is turned back on for the tests that follow.
  void TearDown() override { setSystemLogEcho(true); }

  // Relaunches into the wait and forgets the launch's own calls.
  void thirdLaunch(bool contentLoads) {
    // Set before the relaunch, because the dialog's load is part of the launch.
    Application::shared().setDialogAdContentAvailable(contentLoads);
    ASSERT_TRUE(env.relaunch());
    // The one run loop entry is the wait's timer. Without it the tests below would run frames with
    // nothing to observe.
    ASSERT_EQ(Application::shared().runLoop().size(), 1u);
    start = env.clock().wallClock();
    CallLog::shared().drain();
  }
  static std::vector<std::string> logLines() {
    std::vector<std::string> out;
    for (const JsonValue& call : recordedCalls("log")) out.push_back(call["line"].asString());
    return out;
  }
  // Looks at the last presented view, so the dialog has to be on top.
  static bool dialogShown() {
    const auto* nav = AppController::shared().navController();
    return !nav->presentedViewControllers().empty() &&
           nav->presentedViewControllers().back()->name() == "dialog_ad";
  }

  testing::AppTestEnv env;
  double start = 0;
};

TEST_F(DialogAdWait, LoadedContentShowsAtTheFirstTickOneSecondAfterTheLaunch) {
  thirdLaunch(true);
  // 59 frames stop one frame short of the first second. The single frame after them brings the
  // tick.
  env.runFrames(59.0 / 60.0);
  EXPECT_TRUE(logLines().empty());
  EXPECT_FALSE(dialogShown());
  env.runFrames(1.0 / 60.0);
  EXPECT_EQ(logLines(), (std::vector<std::string>{kTick, kReady}));
  EXPECT_TRUE(dialogShown());
  std::vector<std::string> order;
  // Filters the log to the steps whose order matters: the tick is logged, the content is asked
  // for, the result is logged, the root view is set, and only then is the dialog shown.
  for (const JsonValue& call : recordedCalls()) {
    const std::string op = call["op"].asString();
    if (op == "log" || op == "window_root" || op == "dialog_ad_show" || op == "dialog_ad_loaded")
      order.push_back(op);
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"log", "dialog_ad_loaded", "log", "window_root", "dialog_ad_show"}));
  EXPECT_EQ(AppController::shared().window()->rootViewController(), AppController::shared().navController());
  EXPECT_EQ(Application::shared().runLoop().size(), 0u);
  // No tick after the one that showed the dialog.
  CallLog::shared().drain();
  // Fifteen seconds is past the ten second limit too, so a timer left running would show up here.
  env.runFrames(15);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(DialogAdWait, ContentThatNeverLoadsShowsAtTheFirstTickPastTenSeconds) {
  thirdLaunch(false);
  std::vector<double> ticks;  // wall-clock age at each tick
  // The bound of 20 s ends the loop if the dialog never appears.
  while (env.clock().wallClock() - start < 20) {
    env.runFrames(1.0 / 60.0);
    const std::vector<std::string> lines = logLines();
    // Most frames bring no tick. One frame at a time, each tick's age is measured at the frame it
    // fires in.
    if (lines.empty()) continue;
    ticks.push_back(env.clock().wallClock() - start);
    CallLog::shared().drain();
    if (lines.size() == 2) {
      EXPECT_EQ(lines, (std::vector<std::string>{kTick, kNotAvailable}));
      break;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{kTick}));
    EXPECT_FALSE(dialogShown());
  }
  // Needed before the next-to-last element is read below.
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_TRUE(dialogShown());
  EXPECT_GT(ticks.back(), 10.0);
  // The limit is strict, so a tick at exactly 10 s still waits. The two checks hold whether
  // rounding puts the tenth tick just over the limit or leaves it to the eleventh.
  EXPECT_LE(ticks[ticks.size() - 2], 10.0);
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], static_cast<double>(i + 1), 1e-3) << i;
  env.runFrames(5);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(DialogAdWait, TheWaitCountsWallClockTimeSoAClockMovedOnShowsAtTheNextTick) {
  thirdLaunch(false);
  env.runFrames(2);
  EXPECT_EQ(logLines(), (std::vector<std::string>{kTick, kTick}));
  CallLog::shared().drain();
  // The age goes from 2 to 11 s, yet nothing fires until another second of frames has run. The
  // third tick then sees about 12 s and gives up waiting.
  env.clock().moveWallClock(9);
  env.runFrames(1);
  EXPECT_EQ(logLines(), (std::vector<std::string>{kTick, kNotAvailable}));
  EXPECT_TRUE(dialogShown());
}

TEST_F(DialogAdWait, ARelaunchInTheMiddleEndsIt) {
  thirdLaunch(false);
  env.runFrames(3);
  ASSERT_EQ(logLines().size(), 3u);
  // Count 4 is not a multiple of 3, so any tick seen after this would belong to the earlier wait.
  ASSERT_TRUE(env.relaunch());  // the fourth launch starts no wait of its own
  CallLog::shared().drain();
  env.runFrames(15);
  EXPECT_TRUE(logLines().empty());
  EXPECT_EQ(Application::shared().runLoop().size(), 0u);
}

TEST_F(DialogAdWait, TheDialogClosesLikeAnyPresentedView) {
  thirdLaunch(true);
  env.runFrames(1);
  ASSERT_TRUE(dialogShown());
  // Once the dialog is dismissed, the engine's view is the visible one again.
  EXPECT_TRUE(Application::shared().dismissTopView());
  EXPECT_EQ(AppController::shared().navController()->visibleViewController()->name(), "director");
}

}  // namespace
}  // namespace pelmira
