/*
 * Feeds a state's script lines to the session before launch, then drives that session through
 * taps, the background and a relaunch, all paced by game time. The steps inside the tour go
 * through one tap helper, which also lets time pass and closes system views before the next step.
 * Problems found by the store checks collect in one list and do not stop the tour, so one run can
 * report several stages.
 */
#include "tools/state_fuzz/state_tour.h"

#include <random>
#include <sstream>

#include "tools/headless/script_runner.h"
#include "tools/play/play_session.h"
#include "tools/play/screen_probe.h"
#include "tools/play/store_audit.h"
#include "tools/play/touch_points.h"

namespace pelmira::testing {
namespace {

using play::PlaySession;

constexpr double kTapPause = 0.2;
constexpr double kPlaySeconds = 65.0;
constexpr double kAfterRelaunchSeconds = 5.0;
constexpr double kLaunchSeconds = 2.5;  // splash and its fade
// The item-page arrows, at the points the boxes are fixed around.
constexpr Point kLeftArrowPoint{30.0f, 260.0f};
constexpr Point kRightArrowPoint{290.0f, 260.0f};

class Tour {
 public:
  // The runner is built from the session and the output stream, so both must stay declared before
  // it. The state is held by reference and must outlive the tour.
  Tour(const SavedStateScript& state, const std::filesystem::path& dataDir)
      : state_(state),
        session_(dataDir, state.screenHeight, kFuzzClock),
        runner_(session_.headless(), out_) {}

  std::vector<std::string> run() {
    for (const std::string& line : state_.lines) runner_.runLine(line);
    session_.launch();
    session_.seconds(kLaunchSeconds);
    // The clock starts before the tabs and header buttons are visited, so their time counts
    // towards the 65 seconds and the enemy taps fill only what is left.
    const double start = session_.gameSeconds();
    tap(play::kEmptySpot);  // closes the help picture of a first launch
    visitTabs();
    pressHeaderButtons();
    for (int i = 0; i < play::kStockIconCount; ++i) tap(play::stockPoint(i));
    while (session_.gameSeconds() - start < kPlaySeconds) tapEnemyOrChest();
    checkStore("after 65 s of play");

    session_.deliver(LifecycleEvent::ResignActive);
    session_.deliver(LifecycleEvent::EnterBackground);
    checkStore("after entering the background");

    session_.relaunch();
    session_.seconds(kLaunchSeconds);
    checkStore("after the relaunch");
    // A new reading taken after the launch wait, so the splash does not use up the 5 seconds.
    const double again = session_.gameSeconds();
    tap(play::kEmptySpot);
    while (session_.gameSeconds() - again < kAfterRelaunchSeconds) tapEnemyOrChest();
    checkStore("after 5 s more");
    return problems_;
  }

 private:
  void tap(Point p) {
    session_.tap(p);
    session_.seconds(kTapPause);
    session_.closeSystemViews(rng_);
  }

  // Taps each row position without asking what the page shows there.
  void tapRows() {
    for (int row = 0; row < play::kRowCount; ++row) tap(play::rowPoint(row));
  }

  void visitTabs() {
    for (const int tab : {play::kCompanionsTab, play::kLevelsTab, play::kDataTab, play::kEncyclopediaTab}) {
      tap(play::tabPoint(tab));
      tapRows();
      tap(play::kBackButton);
    }
    // Four taps to the right are matched by four to the left, with the rows tapped before each
    // move to the right.
    tap(play::tabPoint(play::kItemsTab));
    for (int page = 0; page < 4; ++page) {
      tapRows();
      tap(kRightArrowPoint);
    }
    for (int page = 0; page < 4; ++page) tap(kLeftArrowPoint);
    tap(play::kBackButton);
    visitOtherPage();
  }

  void visitOtherPage() {
    tap(play::tabPoint(play::kOtherTab));
    // The bound includes the help row, so the last tap of this loop opens the help picture.
    for (int row = 0; row <= play::kOtherPageHelpRow; ++row) tap(play::rowPoint(row));
    tap(play::kEmptySpot);  // the help picture takes this tap
    tap(play::rowPoint(play::kOtherPageCreditsRow));
    tapRows();
    tap(play::kBackButton);
    tap(play::rowPoint(play::kOtherPageKskTimeRow));
    tapRows();  // the reset row among them
    tap(play::kBackButton);
    // The first back tap leaves the page opened from the row, this one the page that held the row.
    tap(play::kBackButton);
  }

  void pressHeaderButtons() {
    const play::ScreenProbe probe = play::ScreenProbe::take();
    // The positions are gathered from one probe before the first tap, and buttons without a
    // position are left out.
    std::vector<Point> buttons;
    for (const char* name : play::kHeaderButtons) {
      if (const std::optional<Point> p = probe.position(name)) buttons.push_back(*p);
    }
    for (const Point p : buttons) tap(p);
    // The remainder keeps the index in range when few buttons were found: with two buttons it is 3
    // % 2 = 1.
    if (!buttons.empty()) tap(buttons[3 % buttons.size()]);  // the sound switch back
  }

  void tapEnemyOrChest() {
    const play::ScreenProbe probe = play::ScreenProbe::take();
    std::optional<Point> target =
        probe.shown("bonus_enemy") ? probe.position("bonus_enemy") : probe.position("enemy");
    // With no position to aim at, a fixed point is tapped, so game time still moves on and the
    // calling loops can end.
    tap(target.value_or(Point{50.0f, 280.0f}));
  }

  void checkStore(const std::string& when) {
    const play::StoreReading store = play::readStoreFile(session_.storeFile());
    if (!store.readable) problems_.push_back("store unreadable " + when + ": " + store.error);
    if (store.readable && store.integrity != "ok") {
      problems_.push_back("store fails its integrity check " + when + ": " + store.integrity);
    }
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(session_.dataDir(), ec)) {
      if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
        problems_.push_back("store set aside " + when + ": " + entry.path().filename().string());
      }
    }
    if (play::ScreenProbe::take().screen() != "game") problems_.push_back("no battle screen " + when);
  }

  const SavedStateScript& state_;
  PlaySession session_;
  std::ostringstream out_;
  headless::ScriptRunner runner_;
  // A fixed seed, so a kept state gets the same random sequence on each replay.
  std::mt19937_64 rng_{1};
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> playStateTour(const SavedStateScript& state, const std::filesystem::path& dataDir) {
  return Tour(state, dataDir).run();
}

}  // namespace pelmira::testing
