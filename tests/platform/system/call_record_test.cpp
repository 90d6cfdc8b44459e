/*
 * Checks that calls to the application, window, service and advertising classes leave records in
 * one shared CallLog, in call order and with their arguments. A typical test makes a series of
 * calls, then passes the expected JSON lines to expectCalls(), which takes the records out of the
 * log and compares their text. Since the lists are complete, an extra record fails a test just as
 * a missing one does. Object ids in the records count from 1, so the order in which objects are
 * created matters.
 */
#include "platform/system/call_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/compose_view_controller.h"
#include "platform/services/dialog_ad_agent.h"
#include "platform/system/system_log.h"
#include "system_fixture.h"

namespace pelmira {
namespace {

// Runs on a window made in SetUp(), whose own records must not be in the log when a test starts,
// because the expected lists hold only the test's calls. Log echo is a global setting, so
// TearDown() turns it on again.
class CallRecordTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    makeWindow();
    setSystemLogEcho(false);
  }
  void TearDown() override {
    setSystemLogEcho(true);
    SystemTest::TearDown();
  }
  // Compares dumped text, so field order, spacing and number format count as well as values. If
  // the sizes differ, ASSERT_EQ leaves this helper before the loop can index past the shorter
  // list; the calling test still goes on.
  static void expectCalls(const std::vector<std::string>& expected) {
    auto calls = CallLog::shared().drain();
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls[i].dump(), expected[i]) << "call " << i;
  }
};

// Overrides nothing, so the base class defaults take any callback. The records show only whether a
// delegate was set, not which one.
class NoAnswer : public ServiceDelegate {};

// The same reminder is scheduled twice to show that a missing delay is recorded as null while a
// given one, even a negative one, is kept as a number. The systemLog() line must land between the
// application calls, as it shares their log.
TEST_F(CallRecordTest, ApplicationCallsInOrderWithTheirArguments) {
  Application& app = Application::shared();
  app.setIdleTimerDisabled(true);
  app.setApplicationIconBadgeNumber(0);
  app.cancelAllLocalNotifications();
  LocalNotification reminder;
  reminder.fireDate = 1000.5;
  reminder.alertBody = "提醒";
  reminder.badgeNumber = 1;
  app.scheduleLocalNotification(reminder);
  app.scheduleLocalNotification(reminder, -12.25);
  app.openURL(Link::MakerPage);
  systemLog("%s %d", "tick", 3);
  app.setIdleTimerDisabled(false);
  expectCalls({
      R"({"op": "idle_timer", "disabled": true})",
      R"({"op": "badge", "value": 0})",
      R"({"op": "cancel_all_notifications"})",
      R"({"op": "schedule_notification", "fire_date": 1000.5, "time_zone": "default", "body": "提醒", "sound": null, "badge": 1, "delay": null})",
      R"({"op": "schedule_notification", "fire_date": 1000.5, "time_zone": "default", "body": "提醒", "sound": null, "badge": 1, "delay": -12.25})",
      R"({"op": "open_url", "url": ")" + std::string(linkAddress(Link::MakerPage)) + R"("})",
      R"({"op": "log", "line": "tick 3"})",
      R"({"op": "idle_timer", "disabled": false})",
  });
}

// The height of 480 has to reach the window through applicationFrame(), which gives the frame [0,
// 0, 320, 480]. Setting the height and asking for the key window leave no records of their own.
TEST_F(CallRecordTest, WindowAndNavigationCallsInOrderWithTheirArguments) {
  Application::shared().setScreenHeight(480);
  auto root = std::make_shared<NavigationController>(std::make_shared<DirectorViewController>());
  root->setNavigationBarHidden(true);
  auto w = Window::create(Application::shared().applicationFrame());
  w->setRootViewController(root);
  w->makeKeyAndVisible();
  EXPECT_EQ(Application::shared().keyWindow(), w.get());
  expectCalls({
      R"({"op": "navigation_bar_hidden", "hidden": true})",
      R"({"op": "window_create", "frame": [0, 0, 320, 480]})",
      R"({"op": "window_root", "view": "navigation"})",
      R"({"op": "window_make_key"})",
  });
}

TEST_F(CallRecordTest, ServiceCallsInOrderWithTheirArguments) {
  Application& app = Application::shared();
  NoAnswer delegate;
  int handled = 0;
  // Starts non-null so that the nullptr check further down proves the handler really passed an
  // empty view, meaning that no sign-in screen is needed.
  std::shared_ptr<ViewController> signIn = std::make_shared<DirectorViewController>();
  app.gameCenter().setAuthenticateHandler([&](std::shared_ptr<ViewController> view) {
    ++handled;
    signIn = view;
  });
  // This score is above 2^53, so it tests that the value stays a 64-bit integer on its way to the
  // record; passing through a double would turn it into 1234567890123456768.
  app.gameCenter().reportScore({"totaldamage", 1234567890123456789LL});
  app.friendRanking().setup(
      {"id20", "key32", {{"tap_rank", "tap回数", 1, "回", 0}}, "来玩", &delegate, false});
  app.friendRanking().sendScore("tap_rank", 42.0);
  // One call, two records: "ranking_show" and then "present" for the view it opens. The offer
  // wall, interstitial and dialog ad do the same.
  app.friendRanking().presentRanking();
  auto sheet = ComposeViewController::forTwitter();
  sheet->setInitialText("hello");
  sheet->addImage(std::make_shared<RgbaImage>(2, 1));
  sheet->addUrl("https://example.com/app");
  // The only presentation here that the test makes itself, and so the only one recorded with
  // "animated" false.
  nav->presentViewController(sheet, false);
  app.offerWall().activate("3001", {});
  app.offerWall().present(*nav, "3001", &delegate);
  app.interstitial().registerIds("40001", "40002", "400003");
  app.interstitial().startSpot("400003");
  app.interstitial().setSkipCount("400003", 0);
  app.interstitial().showSpot("400003");
  auto agent = DialogAdAgent::create("id000000000");
  agent->startLoading();
  // Asking is itself recorded, together with the answer, so one more hasLoaded() call would break
  // the expected list.
  EXPECT_TRUE(agent->hasLoaded());
  agent->showDialog();

  EXPECT_EQ(handled, 1);
  EXPECT_EQ(signIn, nullptr);
  EXPECT_TRUE(app.gameCenter().isAuthenticated());
  expectCalls({
      R"({"op": "gc_authenticate_handler"})",
      R"({"op": "report_score", "leaderboard": "totaldamage", "value": 1234567890123456789})",
      R"({"op": "ranking_setup", "app_id": "id20", "app_key": "key32", "boards": [{"id": "tap_rank", "name": "tap回数", "order": 1, "unit": "回", "decimals": 0}], "invitation": "来玩", "delegate": true, "test_mode": false})",
      R"({"op": "ranking_score", "board": "tap_rank", "value": 42})",
      R"({"op": "ranking_show"})",
      R"({"op": "present", "view": "ranking", "animated": true})",
      R"({"op": "compose_create", "service": "twitter"})",
      R"({"op": "compose_text", "text": "hello"})",
      R"({"op": "compose_image", "width": 2, "height": 1})",
      R"({"op": "compose_url", "url": "https://example.com/app"})",
      R"({"op": "present", "view": "compose", "animated": false})",
      R"({"op": "offer_wall_activate", "site": "3001", "custom_view": false, "icon": false, "popup": false})",
      R"({"op": "offer_wall_show", "site": "3001", "delegate": true})",
      R"({"op": "present", "view": "offer_wall", "animated": true})",
      R"({"op": "interstitial_register", "publisher": "40001", "media": "40002", "spot": "400003"})",
      R"({"op": "interstitial_start", "spot": "400003"})",
      R"({"op": "interstitial_skip_count", "spot": "400003", "count": 0})",
      R"({"op": "interstitial_show", "spot": "400003"})",
      R"({"op": "present", "view": "interstitial", "animated": true})",
      R"({"op": "dialog_ad_create", "id": 1, "media": "id000000000"})",
      R"({"op": "dialog_ad_load", "id": 1})",
      R"({"op": "dialog_ad_loaded", "id": 1, "loaded": true})",
      R"({"op": "dialog_ad_show", "id": 1})",
      R"({"op": "present", "view": "dialog_ad", "animated": true})",
  });
}

// Banners, icon loaders and icon views are numbered separately, which is why the first of each has
// id 1. Calls on the three objects are interleaved to show that the log keeps one common order.
// The frame's negative x must be recorded as given, not clipped to the screen.
TEST_F(CallRecordTest, AdvertisingCallsInOrderWithTheirArguments) {
  NoAnswer delegate;
  auto banner = std::make_shared<AdBannerView>(ViewRect{0, 518, 320, 50});
  banner->setLogging(false);
  banner->setAccount("k1", "100001");
  banner->setDelegate(&delegate);
  banner->load();
  nav->addSubview(banner);
  auto loader = AdIconLoader::create();
  auto icon = std::make_shared<AdIconView>(ViewRect{-9, 518, 70, 70});
  nav->addSubview(icon);
  loader->addIconView(icon);
  icon->setCaptionHidden(true);
  icon->setCaptionColor({255, 255, 255});
  loader->setAccount("kA", "200001");
  loader->load();
  icon->setHidden(true);
  banner->setHidden(false);
  loader->pause();
  banner->resume();
  expectCalls({
      R"({"op": "banner_create", "id": 1, "frame": [0, 518, 320, 50]})",
      R"({"op": "banner_logging", "id": 1, "enabled": false})",
      R"({"op": "banner_account", "id": 1, "api_key": "k1", "spot": "100001"})",
      R"({"op": "banner_delegate", "id": 1, "set": true})",
      R"({"op": "banner_load", "id": 1})",
      R"({"op": "add_subview", "view": "banner1"})",
      R"({"op": "icon_loader_create", "id": 1})",
      R"({"op": "icon_view_create", "id": 1, "frame": [-9, 518, 70, 70]})",
      R"({"op": "add_subview", "view": "icon_view1"})",
      R"({"op": "icon_loader_attach", "id": 1, "view": 1})",
      R"({"op": "icon_view_caption_hidden", "id": 1, "hidden": true})",
      R"({"op": "icon_view_caption_color", "id": 1, "color": [255, 255, 255]})",
      R"({"op": "icon_loader_account", "id": 1, "api_key": "kA", "spot": "200001"})",
      R"({"op": "icon_loader_load", "id": 1})",
      R"({"op": "icon_view_hidden", "id": 1, "hidden": true})",
      R"({"op": "banner_hidden", "id": 1, "hidden": false})",
      R"({"op": "icon_loader_pause", "id": 1})",
      R"({"op": "banner_resume", "id": 1})",
  });
}

// With a name given at creation, "name" follows "id" or "view" in each record of that object,
// add_subview included. An attach record carries the loader's name and refers to the icon view by
// number only. Without a name the field is left out, as the previous test shows.
TEST_F(CallRecordTest, AdvertisingObjectsMadeWithAFieldNameCarryItInEveryRecord) {
  NoAnswer delegate;
  auto banner = std::make_shared<AdBannerView>(ViewRect{0, 518, 320, 50}, "veskView2");
  banner->setDelegate(&delegate);
  banner->pause();
  nav->addSubview(banner);
  auto loader = AdIconLoader::create("ralto_loder");
  auto icon = std::make_shared<AdIconView>(ViewRect{45, 518, 70, 70}, "ralto_icon[1]");
  loader->addIconView(icon);
  loader->resume();
  icon->setCaptionHidden(true);
  icon->setHidden(false);
  nav->addSubview(icon);
  expectCalls({
      R"({"op": "banner_create", "id": 1, "name": "veskView2", "frame": [0, 518, 320, 50]})",
      R"({"op": "banner_delegate", "id": 1, "name": "veskView2", "set": true})",
      R"({"op": "banner_pause", "id": 1, "name": "veskView2"})",
      R"({"op": "add_subview", "view": "banner1", "name": "veskView2"})",
      R"({"op": "icon_loader_create", "id": 1, "name": "ralto_loder"})",
      R"({"op": "icon_view_create", "id": 1, "name": "ralto_icon[1]", "frame": [45, 518, 70, 70]})",
      R"({"op": "icon_loader_attach", "id": 1, "name": "ralto_loder", "view": 1})",
      R"({"op": "icon_loader_resume", "id": 1, "name": "ralto_loder"})",
      R"({"op": "icon_view_caption_hidden", "id": 1, "name": "ralto_icon[1]", "hidden": true})",
      R"({"op": "icon_view_hidden", "id": 1, "name": "ralto_icon[1]", "hidden": false})",
      R"({"op": "add_subview", "view": "icon_view1", "name": "ralto_icon[1]"})",
  });
}

// Restarting affects only objects created later: `second` keeps id 2 while `again` gets 1. The
// size of 3 shows that earlier records stay and that the restart adds none.
TEST_F(CallRecordTest, RestartedNumberingKeepsTheCallsAndCountsFromOneAgain) {
  AdBannerView first({0, 0, 320, 50});
  AdBannerView second({0, 0, 320, 50});
  CallLog::shared().restartNumbering();
  AdBannerView again({0, 0, 320, 50});
  EXPECT_EQ(second.id(), 2);
  EXPECT_EQ(again.id(), 1);
  EXPECT_EQ(CallLog::shared().calls().size(), 3u);
}

TEST_F(CallRecordTest, SystemLogFormatsLikePrintf) {
  systemLog("%s", "endSplashScreenWhenNeeded:");
  systemLog("Quenby basic content is ready");
  // "%05.1f" rounds 3.14159 to 3.1 and pads it with zeros to five characters, giving 003.1. The
  // second number needs more than 32 bits, so it checks that %lld arguments arrive whole.
  systemLog("%05.1f|%lld", 3.14159, 1234567890123LL);
  expectCalls({
      R"({"op": "log", "line": "endSplashScreenWhenNeeded:"})",
      R"({"op": "log", "line": "Quenby basic content is ready"})",
      R"({"op": "log", "line": "003.1|1234567890123"})",
  });
}

}  // namespace
}  // namespace pelmira
