// The advertising placements: what the launch makes and in which order, where each view sits on
// both screens, the footer rotation, the menu icon grids and the offer wall.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/app_controller.h"
#include "build_settings.h"
#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/ad_icon_view.h"
#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"
#include "platform/system/random.h"
#include "support/app_test_env.h"
#include "support/call_records.h"

namespace pelmira {
namespace {

using testing::JsonValue;
using testing::recordedCalls;

// Launches the app in a test environment and then reads back two things: the log of recorded
// platform calls and the live placement objects held by AppController. launchWith scripts the
// random draws, so the footer state and the grid pick are known before the launch starts. The
// launch tests compare the filtered log, through adCalls and createdFrames, with lists built by
// hand. The rotation and grid tests step the controller and judge hidden and paused flags instead.
// The log keeps growing until it is drained, so tests that look at one later call drain it first.
constexpr long kRawForState[] = {1, (1L << 29) + 1, (2L << 29) + 1, (3L << 29) + 1, 2147483647};
constexpr long kRawPickOne = 32212255;    // a draw of 0.015: pick 1, odd
constexpr long kRawPick100 = 2147483647;  // a draw of 1.0: pick 100, even

// Launches with the first rotation step drawing `state` and the grids drawing the pick of `gridRaw`.
bool launchWith(testing::AppTestEnv& env, float height, int state, long gridRaw = kRawPick100) {
  // Scripted draws are used up in order, so these three must follow the launch's own sequence: the
  // discarded draw, the footer state, then the grid pick. A new draw anywhere before the grids
  // would shift the later values and change both results.
  Random::script({0, kRawForState[state], gridRaw});  // the launch's thrown-away draw comes first
  return env.launch(height);
}

// Keeps the advertising calls and drops the rest, such as log lines. A prefix like "icon_" covers
// both the icon views and the icon loaders.
bool isAdOp(const std::string& op) {
  for (const char* prefix : {"banner_", "icon_", "add_subview", "offer_wall", "interstitial", "dialog_ad"}) {
    // rfind with start position 0 can match only at the beginning of the text, so this is a prefix
    // test.
    if (op.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// "op name" for every advertising call of the launch.
std::vector<std::string> adCalls() {
  // Each entry is the op alone or "op name", the form expectedLaunchCalls builds. Other fields are
  // left out, so a hide and a show of the same view read alike here; footerOnShow and the grid
  // tests check the actual state.
  std::vector<std::string> out;
  for (const JsonValue& call : recordedCalls()) {
    const std::string op = call["op"].asString();
    if (!isAdOp(op)) continue;
    out.push_back(call.has("name") ? op + " " + call["name"].asString() : op);
  }
  return out;
}

// Builds the recorded name of one view in a footer row, for example "lumora_icon[0]".
std::string at(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

// The first grid view has no number in its name: 1 gives "ralto_iconView" and 2 gives
// "ralto_iconView2".
std::string gridField(int number) {
  return number == 1 ? "ralto_iconView" : "ralto_iconView" + std::to_string(number);
}

// The calls of one footer rotation step in state 0 (row A on show).
void appendRowAStep(std::vector<std::string>& out) {
  // The step walks both rows together, so the calls alternate between lumora_icon and ralto_icon
  // for each index rather than finishing one row first.
  for (int i = 0; i < 6; ++i) {
    out.push_back("icon_view_hidden " + at("lumora_icon", i));
    out.push_back("icon_view_hidden " + at("ralto_icon", i));
  }
  // After the icons come the banners' hidden flags, then the loaders, then the banners' pauses. In
  // state 0 only lumora_loder resumes.
  for (const char* c :
       {"banner_hidden veskView", "banner_hidden veskView2", "icon_loader_resume lumora_loder",
        "icon_loader_pause ralto_loder", "banner_pause veskView", "banner_pause veskView2"}) {
    out.push_back(c);
  }
}

// The whole launch sequence for one screen. The tall screen (568) has both menu grids. The short
// one has only the lower grid, though the top grid's loader is still created and given its account
// and delegate.
std::vector<std::string> expectedLaunchCalls(bool tall) {
  std::vector<std::string> e = {
      "banner_create veskView",          "banner_create veskView2",        "banner_logging veskView",
      "banner_logging veskView2",        "banner_account veskView",        "banner_account veskView2",
      "banner_delegate veskView",        "banner_load veskView",           "add_subview veskView",
      "banner_delegate veskView2",       "banner_load veskView2",          "add_subview veskView2",
      "icon_loader_create lumora_loder", "icon_loader_create ralto_loder", "icon_loader_logging lumora_loder",
      "icon_loader_logging ralto_loder"};
  // The rows are built one after the other: all six views of lumora_icon and its loader's start,
  // then the same for ralto_icon.
  for (const auto& [field, loader] :
       {std::pair{"lumora_icon", "lumora_loder"}, std::pair{"ralto_icon", "ralto_loder"}}) {
    for (int i = 0; i < 6; ++i) {
      e.push_back("icon_view_create " + at(field, i));
      e.push_back("add_subview " + at(field, i));
      e.push_back(std::string("icon_loader_attach ") + loader);
      e.push_back("icon_view_caption_hidden " + at(field, i));
    }
    // The loader is loaded only after its six views are attached and its account and delegate are
    // set.
    for (const char* op : {"icon_loader_account ", "icon_loader_delegate ", "icon_loader_load "}) {
      e.push_back(op + std::string(loader));
    }
  }
  // The first rotation step runs once both footer rows exist and before any menu grid is made.
  appendRowAStep(e);
  for (const char* c : {"icon_loader_create ralto_iconLoader", "icon_loader_create ralto_iconLoader2",
                        "icon_loader_logging ralto_iconLoader", "icon_loader_logging ralto_iconLoader2"}) {
    e.push_back(c);
  }
  // Appends one grid of four views, numbered from `first`. The caption colours form a second pass
  // after all four views are attached, unlike the footer rows, where each caption is handled as
  // its view is made.
  const auto grid = [&](int first, const char* loader) {
    for (int n = first; n < first + 4; ++n) {
      e.push_back("icon_view_create " + gridField(n));
      e.push_back("add_subview " + gridField(n));
      e.push_back(std::string("icon_loader_attach ") + loader);
    }
    for (int n = first; n < first + 4; ++n) e.push_back("icon_view_caption_color " + gridField(n));
  };
  // The only view creation that depends on the height: views 1 to 4 are absent on the short
  // screen.
  if (tall) grid(1, "ralto_iconLoader");
  grid(5, "ralto_iconLoader2");
  for (const char* c : {"icon_loader_account ralto_iconLoader", "icon_loader_account ralto_iconLoader2",
                        "icon_loader_delegate ralto_iconLoader", "icon_loader_delegate ralto_iconLoader2"}) {
    e.push_back(c);
  }
  // The top loader has no views on the short screen, so no load call is expected for it there.
  if (tall) e.push_back("icon_loader_load ralto_iconLoader");
  e.push_back("icon_loader_load ralto_iconLoader2");
  // The launch leaves the grids hidden. The top grid pauses its loader first and then hides its
  // views, while the lower grid below does it the other way round. The comparison is exact, so the
  // two orders must not be swapped.
  if (tall) {
    e.push_back("icon_loader_pause ralto_iconLoader");
    for (int n = 1; n <= 4; ++n) e.push_back("icon_view_hidden " + gridField(n));
  }
  for (int n = 5; n <= 8; ++n) e.push_back("icon_view_hidden " + gridField(n));
  e.push_back("icon_loader_pause ralto_iconLoader2");
  // The offer wall, the interstitial and the dialog advertisement come last, after all the views.
  for (const char* c : {"offer_wall_activate", "interstitial_register", "interstitial_start",
                        "interstitial_skip_count", "dialog_ad_create", "dialog_ad_load"}) {
    e.push_back(c);
  }
  return e;
}

// The parameter is the screen height in points, 480 or 568.
class ScreenHeight : public ::testing::TestWithParam<int> {};

// The order is compared as one list, so an added, missing or moved call fails the test. The checks
// after it cover fields that the list leaves out: logging off, delegates set, and the identifiers
// taken from the build settings.
TEST_P(ScreenHeight, TheLaunchMakesEveryPlacementInOrder) {
  const bool tall = GetParam() == 568;
  testing::AppTestEnv env;
  ASSERT_TRUE(launchWith(env, static_cast<float>(GetParam()), 0));
  EXPECT_EQ(adCalls(), expectedLaunchCalls(tall));
  for (const JsonValue& call : recordedCalls()) {
    const std::string op = call["op"].asString();
    if (op == "banner_logging" || op == "icon_loader_logging") {
      EXPECT_FALSE(call["enabled"].asBool()) << call["name"].asString();
    }
    if (op == "banner_delegate" || op == "icon_loader_delegate") {
      EXPECT_TRUE(call["set"].asBool()) << call["name"].asString();
    }
  }
  const auto wall = recordedCalls("offer_wall_activate");
  EXPECT_EQ(wall[0]["site"].asString(), settings::kOfferWallSiteId);
  // One expectation for three flags: it fails if any of them is true.
  EXPECT_FALSE(wall[0]["custom_view"].asBool() || wall[0]["icon"].asBool() || wall[0]["popup"].asBool());
  const auto skip = recordedCalls("interstitial_skip_count");
  EXPECT_EQ(skip[0]["spot"].asString(), settings::kInterstitialSpotId);
  // A skip count of 0 is passed explicitly, and the launch has to make this call even so.
  EXPECT_EQ(skip[0]["count"].asInt(), 0);
  EXPECT_EQ(recordedCalls("dialog_ad_create")[0]["media"].asString(), settings::kDialogAdMediaCode);
}

// [x, y, width, height] of each view's creation, by field.
std::vector<std::pair<std::string, std::vector<double>>> createdFrames() {
  std::vector<std::pair<std::string, std::vector<double>>> out;
  for (const JsonValue& call : recordedCalls()) {
    const std::string op = call["op"].asString();
    // Only these two ops are taken as view creations. The loaders' create calls are passed over.
    if (op != "banner_create" && op != "icon_view_create") continue;
    std::vector<double> frame;
    for (const JsonValue& v : call["frame"].asArray()) frame.push_back(v.asDouble());
    out.emplace_back(call["name"].asString(), frame);
  }
  return out;
}

// The frames are listed in creation order, so this test also depends on the order of the launch.
// The closing count of subviews is 2 banners + 12 footer icons + 8 grid icons = 22 on the tall
// screen, and 2 + 12 + 4 = 18 on the short one.
TEST_P(ScreenHeight, EachViewSitsAtItsFrame) {
  const int h = GetParam();
  const bool tall = h == 568;
  testing::AppTestEnv env;
  ASSERT_TRUE(launchWith(env, static_cast<float>(h), 0));
  std::vector<std::pair<std::string, std::vector<double>>> expected;
  // The banners are 50 high and end at the bottom edge: 568 - 50 = 518 and 480 - 50 = 430. Both
  // share one frame, since the rotation shows at most one of them at a time.
  const double bannerY = tall ? 518 : 430;
  expected.push_back({"veskView", {0, bannerY, 320, 50}});
  expected.push_back({"veskView2", {0, bannerY, 320, 50}});
  // The icons are 70 wide but only 54 apart, so neighbours overlap by 16. The row runs from -9 to
  // 261 + 70 = 331, a little past both sides of the 320 wide screen.
  const double footerX[] = {-9, 45, 99, 153, 207, 261};
  for (const char* row : {"lumora_icon", "ralto_icon"}) {
    // The top of the row is 50 above the bottom edge while the views are 70 high, so their last 20
    // points lie below the screen.
    for (int i = 0; i < 6; ++i) expected.push_back({at(row, i), {footerX[i], h - 50.0, 70, 70}});
  }
  // A pitch of 80 with 75 wide views leaves gaps of 5, and the last view ends at 243 + 75 = 318.
  const double gridX[] = {3, 83, 163, 243};
  if (tall) {
    for (int n = 1; n <= 4; ++n) expected.push_back({gridField(n), {gridX[n - 1], 10, 75, 75}});
  }
  // The lower grid keeps its distance from the bottom: 568 - 388 and 480 - 300 are both 180. The
  // top grid is fixed at 10 from the top.
  for (int n = 5; n <= 8; ++n)
    expected.push_back({gridField(n), {gridX[n - 5], tall ? 388.0 : 300.0, 75, 75}});
  EXPECT_EQ(createdFrames(), expected);
  // Each lies over the engine's view in the order made.
  EXPECT_EQ(AppController::shared().navController()->subviews().size(), tall ? 22u : 18u);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ScreenHeight, ::testing::Values(480, 568));

// Which footer unit shows: "A", "B", "banner1", "banner2", or "" when not exactly one.
std::string footerOnShow() {
  const AppController& app = AppController::shared();
  std::vector<std::string> shown;
  // A row counts as shown only if its loader runs and every one of its views is visible.
  const auto rowShown = [](const auto& views, const std::shared_ptr<AdIconLoader>& loader) {
    bool all = !loader->isPaused();
    for (const auto& v : views) all = all && !v->isHidden();
    return all;
  };
  // Not the opposite of rowShown: a row with some views hidden, or with a loader that disagrees
  // with its views, is neither shown nor hidden.
  const auto rowHidden = [](const auto& views, const std::shared_ptr<AdIconLoader>& loader) {
    bool all = loader->isPaused();
    for (const auto& v : views) all = all && v->isHidden();
    return all;
  };
  for (const auto& [views, loader, name] : {std::tuple{app.lumora_icon(), app.lumora_loder(), "A"},
                                            std::tuple{app.ralto_icon(), app.ralto_loder(), "B"}}) {
    if (rowShown(views, loader)) {
      shown.push_back(name);
    } else if (!rowHidden(views, loader)) {
      // A half-switched row makes the whole answer empty, even if another unit is correctly on
      // show.
      return "";
    }
  }
  for (const auto& [banner, name] :
       {std::pair{app.veskView(), "banner1"}, std::pair{app.veskView2(), "banner2"}}) {
    // A banner must be hidden and paused together. One that is hidden but still running, or
    // visible but paused, also gives "".
    if (banner->isHidden() != banner->isPaused()) return "";
    if (!banner->isHidden()) shown.push_back(name);
  }
  // Two units on show at once fail just as none does.
  return shown.size() == 1 ? shown[0] : "";
}

// States 0 and 4 both show row A but differ in what follows: 0 moves on to 1, while 4 goes back to
// 0.
TEST(FooterRotation, TheFirstStepShowsTheDrawnStateAndAdvances) {
  struct Case {
    int drawn;
    const char* shown;
    int next;
  };
  for (const Case& c :
       {Case{0, "A", 1}, Case{1, "banner2", 2}, Case{2, "B", 3}, Case{3, "banner1", 0}, Case{4, "A", 0}}) {
    testing::AppTestEnv env;
    ASSERT_TRUE(launchWith(env, 568, c.drawn));
    EXPECT_EQ(footerOnShow(), c.shown) << c.drawn;
    EXPECT_EQ(AppController::shared().banner_kbn(), c.next) << c.drawn;
  }
}

// Six steps are more than one round of four, so each start also checks the wrap from state 3 to 0.
TEST(FooterRotation, StepsRowABanner2RowBBanner1FromAnyStateAnd4CountsAs0) {
  const char* const order[] = {"A", "banner2", "B", "banner1"};
  for (int start = 0; start <= 4; ++start) {
    testing::AppTestEnv env;
    ASSERT_TRUE(launchWith(env, 568, 0));
    AppController& app = AppController::shared();
    // Sets the state directly, replacing the one left by the launch's own first step.
    app.setBanner_kbn(start);
    for (int step = 0; step < 6; ++step) {
      // The state shown at this step. Starting from 3 the steps give 3, 0, 1, 2, 3, 0. Starting
      // from 4 the first step acts as 0 and the next is 0 again, giving 0, 0, 1, 2, 3, 0.
      const int state = start == 4 ? (step == 0 ? 0 : (step - 1) % 4) : (start + step) % 4;
      // The return value is true when an icon row is on show and false for a banner.
      const bool row = app.showFutterBanner();
      EXPECT_EQ(row, state == 0 || state == 2) << start << " step " << step;
      EXPECT_EQ(footerOnShow(), order[state]) << start << " step " << step;
    }
  }
}

// The launch's own step uses up state 4 and leaves 0, so the second step shows row A again and
// leaves 1.
TEST(FooterRotation, FromState4TwiceRowAShowsForBothSteps) {
  testing::AppTestEnv env;
  ASSERT_TRUE(launchWith(env, 568, 4));
  EXPECT_EQ(footerOnShow(), "A");
  EXPECT_TRUE(AppController::shared().showFutterBanner());
  EXPECT_EQ(footerOnShow(), "A");
  EXPECT_EQ(AppController::shared().banner_kbn(), 1);
}

TEST(FooterRotation, AValueOutside0To3ShowsRowA) {
  testing::AppTestEnv env;
  // Launching in state 1 puts banner2 on show, so the first value tried really has to bring row A
  // back.
  ASSERT_TRUE(launchWith(env, 568, 1));
  AppController& app = AppController::shared();
  for (int value : {-7, 5, 2147483647}) {
    // Set again for every value, because each step changes the stored state.
    app.setBanner_kbn(value);
    EXPECT_TRUE(app.showFutterBanner()) << value;
    EXPECT_EQ(footerOnShow(), "A") << value;
  }
}

// The two grids get opposite accounts from a single pick: pick 1 gives the top grid spot B and the
// lower grid spot A, and pick 100 the reverse. Both heights are tried because the pick applies
// even where the top grid has no views.
TEST(MenuIconGrids, AnOddPickGivesTheTopGridAccountBAndAnEvenOneAccountA) {
  struct Case {
    long raw;
    const char* topSpot;
    const char* lowerSpot;
  };
  for (const Case& c : {Case{kRawPickOne, settings::kIconSpotB, settings::kIconSpotA},
                        Case{kRawPick100, settings::kIconSpotA, settings::kIconSpotB}}) {
    for (int height : {480, 568}) {
      testing::AppTestEnv env;
      ASSERT_TRUE(launchWith(env, static_cast<float>(height), 0, c.raw));
      const AppController& app = AppController::shared();
      EXPECT_EQ(app.ralto_iconLoader()->spotId(), c.topSpot) << c.raw;
      EXPECT_EQ(app.ralto_iconLoader2()->spotId(), c.lowerSpot) << c.raw;
      // On the 480 screen the top loader is given its account but never loaded.
      EXPECT_EQ(app.ralto_iconLoader()->isLoaded(), height == 568);
      EXPECT_TRUE(app.ralto_iconLoader2()->isLoaded());
    }
  }
}

// showBanner controls views 1 to 4 and showBanner2 views 5 to 8. Each is checked while the other
// grid keeps its state, to show that the two are independent.
TEST(MenuIconGrids, HiddenFromTheLaunchShownAndHiddenOnRequest) {
  testing::AppTestEnv env;
  ASSERT_TRUE(launchWith(env, 568, 0));
  AppController& app = AppController::shared();
  // Sums up a grid as a count and a loader state, such as "4 running", so a partly shown grid
  // stands out in the failure text.
  const auto gridState = [&](int first, const std::shared_ptr<AdIconLoader>& loader) {
    int shown = 0;
    for (int n = first; n < first + 4; ++n) shown += app.menuIconView(n)->isHidden() ? 0 : 1;
    return std::to_string(shown) + (loader->isPaused() ? " paused" : " running");
  };
  EXPECT_EQ(gridState(1, app.ralto_iconLoader()), "0 paused");
  EXPECT_EQ(gridState(5, app.ralto_iconLoader2()), "0 paused");
  app.showBanner(true);
  EXPECT_EQ(gridState(1, app.ralto_iconLoader()), "4 running");
  EXPECT_EQ(gridState(5, app.ralto_iconLoader2()), "0 paused");
  app.showBanner2(true);
  EXPECT_EQ(gridState(5, app.ralto_iconLoader2()), "4 running");
  app.showBanner(false);
  app.showBanner2(false);
  EXPECT_EQ(gridState(1, app.ralto_iconLoader()), "0 paused");
  EXPECT_EQ(gridState(5, app.ralto_iconLoader2()), "0 paused");
}

TEST(MenuIconGrids, OnThe480ScreenTheTopGridCallsTouchNothing) {
  testing::AppTestEnv env;
  ASSERT_TRUE(launchWith(env, 480, 0));
  AppController& app = AppController::shared();
  // The top grid's views do not exist at this height, and asking for one gives null.
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(app.menuIconView(n), nullptr) << n;
  for (bool on : {true, false}) {
    // Drained before each call, so an empty log means that this showBanner call recorded nothing.
    CallLog::shared().drain();
    app.showBanner(on);
    EXPECT_TRUE(recordedCalls().empty()) << on;
    EXPECT_TRUE(app.ralto_iconLoader()->isPaused() == false);  // never paused or resumed there
  }
  // The lower grid still works on the short screen.
  app.showBanner2(true);
  EXPECT_FALSE(app.menuIconView(5)->isHidden());
}

TEST(AdvertisingBeforeTheLaunch, CallsOnPlacementsNotMadeYetDoNothing) {
  testing::AppTestEnv env;  // not launched: a battle screen built by a test reaches these
  AppController& app = AppController::shared();
  app.showBanner(true);
  app.showBanner2(true);
  app.showPivlor();
  // True is the answer for an icon row, and it comes back even though there are no views to
  // switch.
  EXPECT_TRUE(app.showFutterBanner());
  EXPECT_TRUE(recordedCalls().empty());
}

// The log is drained after the launch, so a single offer_wall_show record can only come from
// showPivlor.
TEST(OfferWall, ShowPivlorPresentsTheWallWithItsSiteAndDelegate) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  CallLog::shared().drain();
  AppController::shared().showPivlor();
  const auto shows = recordedCalls("offer_wall_show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0]["site"].asString(), settings::kOfferWallSiteId);
  EXPECT_TRUE(shows[0]["delegate"].asBool());
  EXPECT_EQ(AppController::shared().navController()->visibleViewController()->name(), "offer_wall");
}

// The log is kept across the relaunch, so the first launch's records come first and indices 2 and
// 3 are the second launch's banners. Their ids being 1 and 2 shows that numbering restarts.
TEST(AdvertisingRecords, IdsStartAtOneAgainAtTheNextLaunch) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  ASSERT_TRUE(env.relaunch());
  const auto relaunched = recordedCalls("banner_create");
  ASSERT_EQ(relaunched.size(), 4u);  // two each launch
  EXPECT_EQ(relaunched[2]["id"].asInt(), 1);
  EXPECT_EQ(relaunched[3]["id"].asInt(), 2);
  EXPECT_EQ(recordedCalls("dialog_ad_create").back()["id"].asInt(), 1);
}

}  // namespace
}  // namespace pelmira
