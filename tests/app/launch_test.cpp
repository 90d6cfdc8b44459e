// The launch and the lifecycle handlers of AppController.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "app/app_controller.h"
#include "app/intro_layer.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"
#include "platform/shell/window.h"
#include "platform/store/user_defaults.h"
#include "support/app_test_env.h"

namespace pelmira {
namespace {

// One frame height to launch with and the screen kind and layout height expected from it. The
// width is not a field because the test expects 320 for each case.
struct ScreenCase {
  float frameHeight;
  int dispKbn;
  int dispH;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// height instead of dumping the struct's bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << "height " << c.frameHeight;
}

class ScreenKind : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenKind, FollowsTheApplicationFrameHeight) {
  testing::AppTestEnv env;
  // ASSERT ends the test here if the launch fails, so the checks below do not read a controller
  // that was never set up.
  ASSERT_TRUE(env.launch(GetParam().frameHeight));
  const AppController& app = AppController::shared();
  EXPECT_EQ(app.disp_kbn(), GetParam().dispKbn);
  EXPECT_EQ(app.disp_w(), 320);
  // The layout height is not the frame height: a frame of 1024 expects 480, just as a frame of 480
  // does.
  EXPECT_EQ(app.disp_h(), GetParam().dispH);
  // The engine does keep the true frame height, so at 1024 its size is 320 by 1024 while disp_h()
  // stays 480.
  EXPECT_EQ(Director::shared().winSize(), (Size{320.0f, GetParam().frameHeight}));
}

// Of these heights only 568 expects kind 1. The 1024 case shows that being taller is not enough,
// and 567.5, which would round up to 568, shows that the fraction counts.
INSTANTIATE_TEST_SUITE_P(Heights, ScreenKind,
                         ::testing::Values(ScreenCase{480.0f, 0, 480}, ScreenCase{568.0f, 1, 568},
                                           ScreenCase{1024.0f, 0, 480}, ScreenCase{567.5f, 0, 480}));

// Reduces the call log to the preloads and the volume changes, in the order they were recorded, so
// other calls made during the launch do not disturb the comparison.
std::vector<std::string> soundOps() {
  std::vector<std::string> out;
  for (const Json& call : CallLog::shared().calls()) {
    const std::string op = call["op"].dump();
    // The op is dumped as quoted JSON text, which does not matter to a substring search. "volume"
    // matches both music_volume and effects_volume.
    if (op.find("preload") != std::string::npos || op.find("volume") != std::string::npos) {
      out.push_back(call.dump());
    }
  }
  return out;
}

TEST(Launch, PreloadsTheSoundsInOrderThenHandsOverTheVolumes) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  std::vector<std::string> expected;
  // Comparing whole vectors fixes the order as well as the content: nine effects, then one piece
  // of music, then the two volumes. One call too many, missing or swapped fails the test.
  for (const char* effect :
       {"se_select.mp3", "se_kiru2.mp3", "se_kiru3.mp3", "se_eisyou.mp3", "se_tameru.mp3", "se_bakuha.mp3",
        "se_bakuha2.mp3", "se_tap.mp3", "se_yami.mp3"}) {
    expected.push_back(Json::object().set("op", "preload_effect").set("file", effect).dump());
  }
  expected.push_back(Json::object().set("op", "preload_music").set("file", "syouri.mp3").dump());
  // A first launch starts both volumes at 0.5, which binary floating point holds exactly, so float
  // and double give the same value here.
  expected.push_back(Json::object().set("op", "music_volume").set("value", 0.5).dump());
  expected.push_back(Json::object().set("op", "effects_volume").set("value", 0.5).dump());
  EXPECT_EQ(soundOps(), expected);
}

TEST(Launch, ClearsPendingRemindersAndTheBadge) {
  testing::AppTestEnv env;
  Application& application = Application::shared();
  LocalNotification reminder;
  reminder.fireDate = 1800000000.0;
  reminder.alertBody = "later";
  reminder.badgeNumber = 1;
  // The reminder and the badge are put in place before the launch, so their absence afterwards is
  // the launch's own work.
  application.scheduleLocalNotification(reminder);
  application.setApplicationIconBadgeNumber(1);
  ASSERT_TRUE(env.launch());
  EXPECT_TRUE(application.scheduledLocalNotifications().empty());
  EXPECT_EQ(application.applicationIconBadgeNumber(), 0);
}

TEST(Launch, HostsTheEngineInAKeyWindowWithTheIdleTimerOff) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  const AppController& app = AppController::shared();
  Application& application = Application::shared();
  // The lines below dereference the window, so a null one has to end the test here.
  ASSERT_NE(app.window(), nullptr);
  EXPECT_EQ(application.keyWindow(), app.window().get());
  EXPECT_EQ(app.window()->rootViewController(), app.navController());
  EXPECT_TRUE(app.navController()->navigationBarHidden());
  // The engine's own view controller goes by the name "director"; later tests use that name to
  // tell whether something covers it.
  EXPECT_EQ(app.navController()->visibleViewController()->name(), "director");
  EXPECT_TRUE(application.isIdleTimerDisabled());
  EXPECT_EQ(app.director(), &Director::shared());
  EXPECT_DOUBLE_EQ(Director::shared().animationInterval(), 1.0 / 60.0);
  EXPECT_EQ(app.progress().defaults(), &UserDefaults::standard());
}

TEST(Launch, TheSplashEntersWithTheFirstFrame) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  // The launch alone leaves no scene running. The splash becomes the running scene when the first
  // frame is processed.
  EXPECT_EQ(Director::shared().runningScene(), nullptr);
  // One sixtieth of a second is the engine's animation interval, so this is time for a single
  // frame.
  env.runFrames(1.0 / 60.0);
  Scene* scene = Director::shared().runningScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->children().size(), 1u);
  // dynamic_cast gives null for a layer of any other type, so this checks the type of the scene's
  // only child.
  EXPECT_NE(dynamic_cast<IntroLayer*>(scene->children()[0].get()), nullptr);
}

TEST(Orientation, OnlyPortraitAndUpsideDown) {
  AppController app;
  // The accepted values are 1 and 2; the range also tries 0 below them and 3 to 5 above.
  for (int orientation = 0; orientation <= 5; ++orientation) {
    EXPECT_EQ(app.shouldAutorotateToInterfaceOrientation(orientation), orientation == 1 || orientation == 2)
        << orientation;
  }
}

// The least that can be presented over the engine: it has a name and ignores touches.
class StubView : public ViewController {
 public:
  std::string name() const override { return "stub"; }
  void touchBegan(ViewPoint) override {}
};

// Launches the app and runs half a second of frames, so each test starts with a live engine.
// Events then go in through Application, as system events, and the tests read their effect from
// the engine, the idle timer and the stored values.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.launch());
    env.runFrames(0.5);
  }
  void deliver(LifecycleEvent event) { Application::shared().deliver(event); }
  // Covers the engine, so that the director is no longer the visible view controller when the next
  // event arrives.
  void presentSystemView() {
    AppController::shared().navController()->presentViewController(std::make_shared<StubView>(), true);
  }
  std::optional<double> savedEndDate() { return UserDefaults::standard().dateForKey("key_end_date"); }

  testing::AppTestEnv env;
  // Members are constructed in the order of declaration, so the environment exists before the
  // engine is first asked for.
  Director& director = Director::shared();
};

TEST_F(Lifecycle, PauseResumeStopAndRestartTheEngineWhileItIsVisible) {
  deliver(LifecycleEvent::ResignActive);
  // Being paused and being stopped are separate states: resigning active sets the first, entering
  // the background the second, and each has its own event to undo it.
  EXPECT_TRUE(director.isPaused());
  deliver(LifecycleEvent::BecomeActive);
  EXPECT_FALSE(director.isPaused());
  deliver(LifecycleEvent::EnterBackground);
  EXPECT_FALSE(director.isAnimating());
  EXPECT_FALSE(Application::shared().isIdleTimerDisabled());
  deliver(LifecycleEvent::EnterForeground);
  EXPECT_TRUE(director.isAnimating());
  // Nothing switches the idle timer off again.
  EXPECT_FALSE(Application::shared().isIdleTimerDisabled());
}

TEST_F(Lifecycle, LeaveTheEngineRunningUnderAPresentedView) {
  presentSystemView();
  deliver(LifecycleEvent::ResignActive);
  EXPECT_FALSE(director.isPaused());
  deliver(LifecycleEvent::EnterBackground);
  EXPECT_TRUE(director.isAnimating());
  // The idle timer is switched back on even though the engine under the view is left running.
  EXPECT_FALSE(Application::shared().isIdleTimerDisabled());

  // Stopped while visible, the engine is not restarted under a presented view.
  AppController::shared().navController()->dismissViewController(false);
  deliver(LifecycleEvent::EnterBackground);
  EXPECT_FALSE(director.isAnimating());
  presentSystemView();
  deliver(LifecycleEvent::EnterForeground);
  EXPECT_FALSE(director.isAnimating());
}

TEST_F(Lifecycle, BackgroundSavesOnlyOnceABattleScreenStarted) {
  const std::optional<double> launched = savedEndDate();
  // Without moving the clock, a save would write the launch time again and the comparison below
  // could not tell it from no save.
  env.clock().moveWallClock(100);
  deliver(LifecycleEvent::EnterBackground);
  EXPECT_EQ(savedEndDate(), launched);

  // Set by hand in place of a battle screen; this flag is what makes the background event save.
  AppController::shared().setStart_flg(true);
  presentSystemView();  // a presented view does not prevent the save
  deliver(LifecycleEvent::EnterBackground);
  EXPECT_EQ(savedEndDate(), env.clock().wallClock());
}

TEST_F(Lifecycle, TerminationEndsTheEngineWithoutSaving) {
  // With the flag set, a trip to the background would save, so the missing save below is down to
  // the event being a termination.
  AppController::shared().setStart_flg(true);
  AppController::shared().progress().setGoald(5);
  const std::optional<double> launched = savedEndDate();
  env.clock().moveWallClock(100);
  deliver(LifecycleEvent::Terminate);
  EXPECT_TRUE(director.hasEnded());
  EXPECT_EQ(savedEndDate(), launched);
  // The 5 existed in memory only; the store still holds the 0 written by the first launch.
  EXPECT_EQ(UserDefaults::standard().integerForKey("key_goald_1"), 0);
}

TEST_F(Lifecycle, MemoryWarningPurgesUnusedTextures) {
  director.textureCache().addImage("bg.png");
  // Shows that the texture was cached beforehand; otherwise the last check would also pass for one
  // that never loaded.
  ASSERT_NE(director.textureCache().find("bg.png"), nullptr);
  deliver(LifecycleEvent::MemoryWarning);
  EXPECT_EQ(director.textureCache().find("bg.png"), nullptr);
}

TEST_F(Lifecycle, TimeChangeZeroesTheNextFrameStep) {
  deliver(LifecycleEvent::SignificantTimeChange);
  EXPECT_TRUE(director.nextDeltaTimeZero());
}

}  // namespace
}  // namespace pelmira
