/*
 * Checks how the shared Application passes lifecycle events to its delegate, reports its frame,
 * resets and opens links. A recording delegate or URL opener is installed first, the application
 * is then driven, and the recording is compared. A reset splits the state into what belongs to the
 * run and what outlives it.
 */
#include "platform/shell/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/system/system_fixture.h"

namespace pelmira {
namespace {

// Appends one word per callback. Apart from launch, it is the word that lifecycleEventFromName
// takes, so one string serves both to send an event and to check its arrival.
class EventRecorder : public ApplicationDelegate {
 public:
  bool didFinishLaunching(Application&) override {
    events.push_back("launch");
    return true;
  }
  void willResignActive(Application&) override { events.push_back("resign"); }
  void didBecomeActive(Application&) override { events.push_back("active"); }
  void didEnterBackground(Application&) override { events.push_back("background"); }
  void willEnterForeground(Application&) override { events.push_back("foreground"); }
  void willTerminate(Application&) override { events.push_back("terminate"); }
  void didReceiveMemoryWarning(Application&) override { events.push_back("memory"); }
  void significantTimeChange(Application&) override { events.push_back("timechange"); }
  std::vector<std::string> events;
};

using ApplicationTest = SystemTest;

TEST_F(ApplicationTest, EachLifecycleEventReachesItsCallback) {
  EventRecorder delegate;
  Application& app = Application::shared();
  EXPECT_FALSE(app.launch());  // no delegate yet
  app.setDelegate(&delegate);
  EXPECT_TRUE(app.launch());
  // Launch is missing because launch() itself delivers it.
  const char* names[] = {"resign", "active", "background", "foreground", "terminate", "memory", "timechange"};
  for (const char* name : names) {
    auto event = lifecycleEventFromName(name);
    ASSERT_TRUE(event.has_value()) << name;
    EXPECT_STREQ(lifecycleEventName(*event), name);
    app.deliver(*event);
    EXPECT_EQ(delegate.events.back(), name);
  }
  // One launch plus the seven named events: nothing was delivered twice.
  EXPECT_EQ(delegate.events.size(), 8u);
  EXPECT_FALSE(lifecycleEventFromName("suspend").has_value());
}

TEST_F(ApplicationTest, ApplicationFrameFollowsTheScreenSetting) {
  Application& app = Application::shared();
  for (float height : {480.0f, 568.0f}) {
    app.setScreenHeight(height);
    // The width stays 320 and the height follows the setting, so 480 gives 0, 0, 320, 480.
    EXPECT_EQ(app.applicationFrame(), (ViewRect{0, 0, 320, height}));
  }
}

TEST_F(ApplicationTest, ResetForgetsTheRunButKeepsTheBadgeAndReminders) {
  Application& app = Application::shared();
  EventRecorder delegate;
  app.setDelegate(&delegate);
  makeWindow();
  app.setIdleTimerDisabled(true);
  app.setApplicationIconBadgeNumber(1);
  app.scheduleLocalNotification(LocalNotification{});
  app.reset();
  EXPECT_EQ(app.delegate(), nullptr);
  EXPECT_EQ(app.keyWindow(), nullptr);
  EXPECT_FALSE(app.isIdleTimerDisabled());
  EXPECT_EQ(app.applicationIconBadgeNumber(), 1);
  EXPECT_EQ(app.scheduledLocalNotifications().size(), 1u);
}

TEST_F(ApplicationTest, OpenUrlOpensOnlyBuildSettingAddresses) {
  auto opener = std::make_unique<RecordingUrlOpener>();
  // The application owns the opener after the move, so this pointer is good only while that
  // backend stays installed.
  RecordingUrlOpener* seen = opener.get();
  Application::shared().installBackends({std::move(opener), nullptr, nullptr});
  const std::pair<Link, const char*> cases[] = {
      {Link::StoreReview, settings::kReviewUrl},
      {Link::StorePage, settings::kStoreUrl},
      {Link::MakerPage, settings::kMakerUrl},
  };
  for (const auto& [link, address] : cases) {
    EXPECT_TRUE(Application::shared().openURL(link));
    EXPECT_EQ(seen->opened().back(), address);
    // drain() hands over the logged calls, and the last one is the openURL just made; both sides
    // are dumped so that the quoting matches.
    EXPECT_EQ(CallLog::shared().drain().back()["url"].dump(), Json(address).dump());
  }
}

}  // namespace
}  // namespace pelmira
