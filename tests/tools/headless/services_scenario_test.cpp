// The service bridges and advertising placements as the runner shows them: the header buttons
// and the other page's "其他游戏" row with their calls and panels, the footer rotation over four
// 180 s steps, the data page's icon grids, the names and numbers of the advertising records and
// the reminders of a trip to the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "build_settings.h"
#include "support/headless_run.h"

namespace pelmira {
namespace {

using testing::findNode;
using testing::HeadlessOptions;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::JsonValue;

constexpr double kClock = 1700000000.0;  // 2023-11-14 22:13:20 UTC
// A second launch on the first one's store, well into its battle screen: no help picture and no
// dialog advertisement or review prompt.
constexpr const char* kSecondLaunch = "launch\nwait 2.5\nrelaunch\nwait 2.5\n";

// The pinned clock and UTC zone make the recorded dates and delays comparable with kClock. The
// default height is the taller of the two screens used here; the data tab test also passes 480.
HeadlessOptions at(int screenHeight = 568) {
  HeadlessOptions options;
  options.clock = kClock;
  options.screenHeight = screenHeight;
  options.tz = "UTC";
  return options;
}

// Checks with EXPECT, not ASSERT, because an ASSERT can't be used in a function that returns a
// value. A failing script therefore still hands back its run, and the test goes on to read its
// dumps.
HeadlessRun runOk(const std::string& script, const HeadlessOptions& options) {
  HeadlessRunner runner;
  HeadlessRun run = runner.run(script, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

// The reference points into the dump, so the HeadlessRun that holds it must outlive its use.
const JsonValue::Array& calls(const JsonValue& dump) {
  return dump["calls"].asArray();
}

std::vector<std::string> ops(const JsonValue& dump) {
  std::vector<std::string> out;
  for (const JsonValue& call : calls(dump)) out.push_back(call["op"].asString());
  return out;
}

// Throws when the operation was never recorded, so the test fails with the operation's name. With
// repeated operations only the earliest is found; tests that need a later one index calls() or
// loop over it.
const JsonValue& first(const JsonValue& dump, const std::string& op) {
  for (const JsonValue& call : calls(dump)) {
    if (call["op"].asString() == op) return call;
  }
  throw std::out_of_range("no call " + op);
}

// Taps a point and dumps its calls; then closes the panel it opened and dumps that.
std::string pressAndClose(const char* tap) {
  // A calls dump holds only what was recorded since the calls dump before it. Dump 0 thus takes
  // away the launch's records, dump 1 has the tap's alone and dump 2 the closing's. Commands
  // appended after this text start at dump 3.
  return std::string("dump calls\ntap ") + tap + "\ndump calls\ndismiss\ndump calls\n";
}

void expectDismissed(const JsonValue& dump, const char* view) {
  // The size must be right before element 0 is read below. ASSERT leaves only this helper, so the
  // calling test continues after a failure.
  ASSERT_EQ(ops(dump), (std::vector<std::string>{"dismiss"})) << view;
  EXPECT_EQ(calls(dump)[0]["view"].asString(), view);
}

TEST(ServicesScenario, TheTweetButtonSendsTheScreenshotTextAndLinkToTheSheet) {
  const HeadlessRun run = runOk(std::string(kSecondLaunch) + pressAndClose("305 468") + "dump game\n", at());
  const JsonValue& pressed = run.dump(1);
  // The whole list is compared, so an extra, missing or reordered call fails: the sound comes
  // first, and the sheet gets its text, picture and link before it is presented.
  EXPECT_EQ(ops(pressed), (std::vector<std::string>{"effect", "compose_create", "compose_text",
                                                    "compose_image", "compose_url", "present"}));
  EXPECT_EQ(first(pressed, "effect")["file"].asString(), "se_select.mp3");
  // Both numbers in the text are 0 because the script has tapped nothing but the button.
  EXPECT_EQ(first(pressed, "compose_text")["text"].asString(),
            "【0 回 TAP造成 0 的伤害！！ 】完全免费游戏「Pelmira」");
  // The picture is as large as the screen: 320 wide and 568 high, the height at() sets by default.
  EXPECT_EQ(first(pressed, "compose_image")["width"].asInt(), 320);
  EXPECT_EQ(first(pressed, "compose_image")["height"].asInt(), 568);
  EXPECT_EQ(first(pressed, "compose_url")["url"].asString(), settings::kStoreUrl);
  EXPECT_EQ(first(pressed, "present")["view"].asString(), "compose");
  EXPECT_FALSE(first(pressed, "present")["animated"].asBool());
  expectDismissed(run.dump(2), "compose");
  // The first day's reward was due: paid and dated now.
  EXPECT_GT(run.dump(3)["goald"].asInt(), 0);
  // The clock runs on across the relaunch: two waits of 2.5 s put the tap at kClock + 5. The
  // tolerance leaves room for the frames around it.
  EXPECT_NEAR(run.dump(3)["tweet_date"].asDouble(), kClock + 5, 0.1);
}

TEST(ServicesScenario, TheLeaderboardButtonReportsThreeScoresAndItsViewClosesThroughTheDelegate) {
  const HeadlessRun run = runOk(std::string(kSecondLaunch) + pressAndClose("241 468"), at());
  const JsonValue& pressed = run.dump(1);
  EXPECT_EQ(ops(pressed), (std::vector<std::string>{"effect", "report_score", "report_score", "report_score",
                                                    "leaderboard_delegate", "present"}));
  std::vector<std::string> boards;
  // first() would return only the earliest of the three reports, so the loop gathers every board
  // name in the order sent.
  for (const JsonValue& call : calls(pressed)) {
    if (call["op"].asString() == "report_score") boards.push_back(call["leaderboard"].asString());
  }
  EXPECT_EQ(boards, (std::vector<std::string>{"tapcount", "totaldamage", "bonuscount"}));
  EXPECT_EQ(first(pressed, "present")["view"].asString(), "leaderboard");
  expectDismissed(run.dump(2), "leaderboard");
}

TEST(ServicesScenario, TheFriendRankingButtonSendsThreeScoresAndShowsTheRanking) {
  const HeadlessRun run = runOk(std::string(kSecondLaunch) + pressAndClose("273 468"), at());
  const JsonValue& pressed = run.dump(1);
  EXPECT_EQ(ops(pressed), (std::vector<std::string>{"effect", "ranking_score", "ranking_score",
                                                    "ranking_score", "ranking_show", "present"}));
  EXPECT_EQ(first(pressed, "present")["view"].asString(), "ranking");
  expectDismissed(run.dump(2), "ranking");
}

TEST(ServicesScenario, TheSoundSwitchMutesBothVolumesAndSavesThem) {
  // Dump 1 has the calls of the first tap, 2 the store, 3 the nodes and 4 the calls of the second
  // tap. The store is read with no trip to the background in between, so the switch itself must
  // have written the volumes.
  const HeadlessRun run = runOk(std::string(kSecondLaunch) +
                                    "dump calls\ntap 209 468\ndump calls\ndump store\ndump nodes\n"
                                    "tap 209 468\ndump calls\n",
                                at());
  const JsonValue& off = run.dump(1);
  EXPECT_EQ(ops(off), (std::vector<std::string>{"effect", "music_volume", "effects_volume"}));
  // Index 0 is the button's own sound, recorded before the volumes change; index 1 is the music
  // volume.
  EXPECT_EQ(calls(off)[1]["value"].asDouble(), 0.0);
  EXPECT_EQ(run.dump(2)["key_bgm_vol"]["value"].asDouble(), 0.0);
  EXPECT_EQ(run.dump(2)["key_se_vol"]["value"].asDouble(), 0.0);
  EXPECT_FALSE(findNode(run.dump(3), "sound[0]")["visible"].asBool());
  EXPECT_EQ(calls(run.dump(4))[1]["value"].asDouble(), 0.5);
}

TEST(ServicesScenario, TheOtherGamesButtonShowsTheOfferWall) {
  const HeadlessRun run = runOk(std::string(kSecondLaunch) + pressAndClose("177 468"), at());
  const JsonValue& pressed = run.dump(1);
  // This button goes straight to the wall, whereas the row on the other page puts an interstitial
  // before it.
  EXPECT_EQ(ops(pressed), (std::vector<std::string>{"effect", "offer_wall_show", "present"}));
  EXPECT_EQ(first(pressed, "offer_wall_show")["site"].asString(), settings::kOfferWallSiteId);
  EXPECT_EQ(first(pressed, "present")["view"].asString(), "offer_wall");
  expectDismissed(run.dump(2), "offer_wall");
}

TEST(ServicesScenario, TheOtherPagesOtherGamesRowShowsTheInterstitialThenTheOfferWall) {
  const HeadlessRun run =
      runOk(std::string(kSecondLaunch) +
                "tap 290 65\n"  // the "其他" tab
                "dump calls\ntap 160 290\ndump calls\ndismiss\ndump calls\ndismiss\ndump calls\n",
            at());
  const JsonValue& pressed = run.dump(1);
  EXPECT_EQ(ops(pressed), (std::vector<std::string>{"effect", "interstitial_show", "present",
                                                    "offer_wall_show", "present"}));
  EXPECT_EQ(first(pressed, "interstitial_show")["spot"].asString(), settings::kInterstitialSpotId);
  // Two views are presented by one tap, and first() would find just the interstitial. They are
  // told apart by position: 2 for the interstitial, 4 for the wall over it.
  EXPECT_EQ(calls(pressed)[2]["view"].asString(), "interstitial");
  EXPECT_EQ(calls(pressed)[4]["view"].asString(), "offer_wall");
  // Views close in reverse order: the wall was presented last, so the first dismiss takes it away
  // and the second reaches the interstitial.
  expectDismissed(run.dump(2), "offer_wall");
  expectDismissed(run.dump(3), "interstitial");
}

// Which footer unit one rotation step showed, from its calls: "A", "B", "banner1" or "banner2".
std::string shownByStep(const JsonValue& dump) {
  std::vector<std::string> shown;
  for (const JsonValue& call : calls(dump)) {
    const std::string op = call["op"].asString();
    // Calls that hide a unit are passed over; only a call that sets hidden to false tells what the
    // step brought up.
    if ((op == "icon_view_hidden" || op == "banner_hidden") && !call["hidden"].asBool()) {
      const std::string name = call["name"].asString();
      // The bracket in "ralto_icon[" keeps the data page's ralto_iconView names out of row B. A
      // name that matches none of the three tests counts as banner2.
      const std::string unit = name.rfind("lumora_icon", 0) == 0   ? "A"
                               : name.rfind("ralto_icon[", 0) == 0 ? "B"
                               : name == "veskView"                ? "banner1"
                                                                   : "banner2";
      // A row shows several icons, each with its own call, so a unit is noted once.
      if (std::find(shown.begin(), shown.end(), unit) == shown.end()) shown.push_back(unit);
    }
  }
  // No unit, or more than one at once, gives "?", which matches no entry of the expected order.
  return shown.size() == 1 ? shown[0] : "?";
}

TEST(ServicesScenario, FourRotationStepsOf180SecondsHideTheHouseBannerExactlyWhileARowShows) {
  for (double clock : {kClock, kClock + 1, kClock + 2, kClock + 3}) {  // different first draws
    HeadlessOptions options = at();
    options.clock = clock;
    std::string script = "launch\ndump calls\nwait 2.5\n";  // the launch's own step left out
    // Each pass adds three dumps after the launch's dump 0, so pass s has its calls at 1 + 3s, the
    // game at 2 + 3s and the nodes at 3 + 3s. Five passes span four waits of 180 s; the wait after
    // the fifth is not examined.
    for (int step = 0; step < 5; ++step) script += "dump calls\ndump game\ndump nodes\nwait 180\n";
    const HeadlessRun run = runOk(script, options);
    const char* const order[] = {"A", "banner2", "B", "banner1"};
    int previous = -1;
    for (int step = 0; step < 5; ++step) {
      const JsonValue& stepCalls = run.dump(1 + 3 * static_cast<size_t>(step));
      const int kbn = static_cast<int>(run.dump(2 + 3 * static_cast<size_t>(step))["banner_kbn"].asInt());
      const bool houseBanner =
          findNode(run.dump(3 + 3 * static_cast<size_t>(step)), "banner")["visible"].asBool();
      // banner_kbn has already moved on to the next unit when it is dumped, so the one on screen
      // is one back. Adding 3 instead of taking 1 keeps the remainder from going negative: 1 gives
      // 0, row A, and 0 gives 3, banner1.
      const int applied = (kbn + 3) % 4;
      EXPECT_EQ(shownByStep(stepCalls), order[applied]) << clock << " step " << step;
      EXPECT_EQ(houseBanner, applied == 1 || applied == 3) << clock << " step " << step;
      // The starting unit depends on the clock, so the first pass only records it. Later ones must
      // be one further, with 3 followed by 0.
      if (previous >= 0) {
        EXPECT_EQ(kbn, (previous + 1) % 4) << clock << " step " << step;
      }
      previous = kbn;
    }
  }
}

// The data page's grids: "name hidden" for the grid views, "name pause|resume" for the loaders.
std::vector<std::string> gridCalls(const JsonValue& dump) {
  std::vector<std::string> out;
  for (const JsonValue& call : calls(dump)) {
    const std::string op = call["op"].asString();
    if (!call.has("name")) continue;
    const std::string name = call["name"].asString();
    // The prefixes also match the numbered names, such as ralto_iconView5 and ralto_iconLoader2,
    // but not the footer's "ralto_icon[" names.
    if (name.rfind("ralto_iconView", 0) != 0 && name.rfind("ralto_iconLoader", 0) != 0) continue;
    if (op == "icon_view_hidden") out.push_back(name + (call["hidden"].asBool() ? " hidden" : " shown"));
    if (op == "icon_loader_pause") out.push_back(name + " pause");
    if (op == "icon_loader_resume") out.push_back(name + " resume");
  }
  return out;
}

TEST(ServicesScenario, TheDataTabShowsBothIconGridsAndItsBackButtonHidesThem) {
  for (int height : {568, 480}) {
    const HeadlessRun run =
        runOk(std::string(kSecondLaunch) + "dump calls\ntap 186 65\ndump calls\ntap 160 65\ndump calls\n",
              at(height));
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    // The first grid, with its loader and four views, is expected only on the tall screen. That
    // makes ten calls on opening at height 568 and five at 480.
    if (height == 568) {
      opened.push_back("ralto_iconLoader resume");
      closed.push_back("ralto_iconLoader pause");
      for (const char* v : {"ralto_iconView", "ralto_iconView2", "ralto_iconView3", "ralto_iconView4"}) {
        opened.push_back(std::string(v) + " shown");
        closed.push_back(std::string(v) + " hidden");
      }
    }
    for (int n = 5; n <= 8; ++n) {
      opened.push_back("ralto_iconView" + std::to_string(n) + " shown");
      closed.push_back("ralto_iconView" + std::to_string(n) + " hidden");
    }
    // The order differs between the grids: the first loader is called before its views, the second
    // after its own, so this entry has to stay last.
    opened.push_back("ralto_iconLoader2 resume");
    closed.push_back("ralto_iconLoader2 pause");
    EXPECT_EQ(gridCalls(run.dump(1)), opened) << height;
    // The back button hides them, and closing the menu hides them once more.
    std::vector<std::string> closedTwice = closed;
    closedTwice.insert(closedTwice.end(), closed.begin(), closed.end());
    EXPECT_EQ(gridCalls(run.dump(2)), closedTwice) << height;
  }
}

TEST(ServicesScenario, AdvertisingRecordsNameTheirFieldAndANewLaunchNumbersFromOne) {
  const HeadlessRun run = runOk("launch\ndump calls\nrelaunch\ndump calls\n", at());
  for (size_t i = 0; i < 2; ++i) {
    const JsonValue& launch = run.dump(i);
    // Banners, icon views and dialog advertisements are numbered separately, each from 1. The
    // second pass repeats the checks on the relaunch, which would show higher ids if the counters
    // were carried over.
    EXPECT_EQ(first(launch, "banner_create")["id"].asInt(), 1);
    EXPECT_EQ(first(launch, "banner_create")["name"].asString(), "veskView");
    EXPECT_EQ(first(launch, "icon_loader_create")["name"].asString(), "lumora_loder");
    EXPECT_EQ(first(launch, "icon_view_create")["id"].asInt(), 1);
    EXPECT_EQ(first(launch, "icon_view_create")["name"].asString(), "lumora_icon[0]");
    EXPECT_EQ(first(launch, "dialog_ad_create")["id"].asInt(), 1);
    for (const JsonValue& call : calls(launch)) {
      const std::string op = call["op"].asString();
      if (op.rfind("banner_", 0) == 0 || op.rfind("icon_", 0) == 0) {
        EXPECT_TRUE(call.has("name")) << op;
      }
    }
  }
}

TEST(ServicesScenario, TheBackgroundSchedulesTheStockFullReminderWithItsDelay) {
  const HeadlessRun run =
      runOk(std::string(kSecondLaunch) + "dump calls\nevent background\ndump calls\n", at());
  const JsonValue& reminder = first(run.dump(1), "schedule_notification");
  EXPECT_EQ(reminder["body"].asString(), "加速力已经达到最大值了！！快点启动游戏加速伤害吧！！");
  // An empty stock dated at the first launch, 5 s ago: 1800 - 5 + 4 × 1800.
  EXPECT_NEAR(reminder["delay"].asDouble(), 8995.0, 0.01);
  // The fire date is the moment of going to the background, kClock + 5, plus the delay. With 8995
  // s it falls at kClock + 9000, five full periods of 1800 s after the first launch.
  EXPECT_NEAR(reminder["fire_date"].asDouble(), kClock + 5 + reminder["delay"].asDouble(), 0.01);
  EXPECT_EQ(reminder["badge"].asInt(), 1);
  EXPECT_TRUE(reminder["sound"].isNull());
}

}  // namespace
}  // namespace pelmira
