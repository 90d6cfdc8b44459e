/*
 * Exercises the stack of presented views over the game: which one is visible, where touches go and
 * what closes a view. Presenting puts a view on top, dismissing takes the top one off, and the
 * game gets touches again once the stack is empty. Both are also written to the shared call log,
 * which one test compares entry by entry. Tests press buttons by computing the panel layout and
 * touching the middle of a button.
 */
#include "platform/shell/navigation_controller.h"

#include <gtest/gtest.h>

#include "platform/services/game_center.h"
#include "platform/shell/panel_layout.h"
#include "platform/system/system_fixture.h"

namespace pelmira {
namespace {

class NavigationTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    makeWindow();
  }
  // Lays the panel out for the whole application frame and returns the middle of the button, in
  // the y-down coordinates that deliverTouch takes. A button at x 20 with width 100 gives x 70.
  // at() throws if the panel has no such button.
  static ViewPoint centreOfButton(PanelViewController& view, int index) {
    ViewRect screen = Application::shared().applicationFrame();
    ViewRect r = layoutPanel(view.panel(), screen.width, screen.height).buttons.at(index).frame;
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

TEST_F(NavigationTest, VisibleViewControllerIsTheDirectorOnlyWhileNothingIsPresented) {
  EXPECT_EQ(nav->visibleViewController(), director.get());
  EXPECT_EQ(nav->presentedViewController(), nullptr);

  auto board = std::make_shared<LeaderboardViewController>();
  auto sheet = std::make_shared<InfoPanelViewController>("offer_wall", "t", std::vector<std::string>{});
  nav->presentViewController(board, true);
  EXPECT_EQ(nav->visibleViewController(), board.get());
  EXPECT_EQ(board->presentingController(), nav.get());

  // Stacked on the board, not put in its place: the next dismissal must uncover the board again.
  nav->presentViewController(sheet, false);
  EXPECT_EQ(nav->visibleViewController(), sheet.get());

  nav->dismissViewController(true);
  EXPECT_EQ(nav->visibleViewController(), board.get());
  // A dismissed view loses its link to the controller.
  EXPECT_EQ(sheet->presentingController(), nullptr);

  nav->dismissViewController(true);
  EXPECT_EQ(nav->visibleViewController(), director.get());

  nav->dismissViewController(false);  // nothing left: recorded, no change
  EXPECT_EQ(nav->visibleViewController(), director.get());

  // The strings are compared exactly, so key order, spacing and the order of the calls all count.
  // The last entry has a null view because the stack was already empty.
  auto calls = CallLog::shared().drain();
  std::vector<std::string> expected = {
      R"({"op": "present", "view": "leaderboard", "animated": true})",
      R"({"op": "present", "view": "offer_wall", "animated": false})",
      R"({"op": "dismiss", "view": "offer_wall", "animated": true})",
      R"({"op": "dismiss", "view": "leaderboard", "animated": true})",
      R"({"op": "dismiss", "view": null, "animated": false})",
  };
  ASSERT_EQ(calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls[i].dump(), expected[i]);
}

TEST_F(NavigationTest, PresentingTheSameViewTwiceKeepsOneEntry) {
  auto view = std::make_shared<InfoPanelViewController>("interstitial", "t", std::vector<std::string>{});
  nav->presentViewController(view, true);
  // Presenting a view that is already on the stack must not call for a second dismissal.
  nav->presentViewController(view, true);
  EXPECT_EQ(nav->presentedViewControllers().size(), 1u);
}

TEST_F(NavigationTest, TouchesGoToThePresentedViewAndNotToTheGame) {
  Application& app = Application::shared();
  app.deliverTouch({10, 20});
  ASSERT_EQ(gameTouches.size(), 1u);
  EXPECT_EQ(gameTouches[0].x, 10);
  EXPECT_EQ(gameTouches[0].y, 20);

  auto view = std::make_shared<InfoPanelViewController>("offer_wall", "Wall", std::vector<std::string>{"x"});
  nav->presentViewController(view, true);
  app.deliverTouch({10, 20});  // outside the panel's button: swallowed
  EXPECT_EQ(gameTouches.size(), 1u);
  EXPECT_EQ(nav->visibleViewController(), view.get());

  app.deliverTouch(centreOfButton(*view, 0));  // the close button
  EXPECT_EQ(nav->visibleViewController(), director.get());
  // The press that closes the panel must not fall through to the game beneath.
  EXPECT_EQ(gameTouches.size(), 1u);

  app.deliverTouch({5, 5});
  EXPECT_EQ(gameTouches.size(), 2u);
}

TEST_F(NavigationTest, DismissTopViewPressesTheCloseButton) {
  Application& app = Application::shared();
  // False means there was nothing to close.
  EXPECT_FALSE(app.dismissTopView());
  nav->presentViewController(
      std::make_shared<InfoPanelViewController>("dialog_ad", "t", std::vector<std::string>{}), true);
  EXPECT_TRUE(app.dismissTopView());
  EXPECT_EQ(nav->visibleViewController(), director.get());
}

// Counts the finish calls and dismisses through the controller itself. It holds the controller by
// reference, so the controller must outlive it.
class FinishRecorder : public LeaderboardViewControllerDelegate {
 public:
  explicit FinishRecorder(NavigationController& nav) : nav_(nav) {}
  void leaderboardViewControllerDidFinish(LeaderboardViewController&) override {
    ++finished;
    nav_.dismissViewController(true);
  }
  int finished = 0;

 private:
  NavigationController& nav_;
};

TEST_F(NavigationTest, LeaderboardCloseTellsItsDelegateWhichDismisses) {
  FinishRecorder delegate(*nav);
  auto board = std::make_shared<LeaderboardViewController>();
  board->setDelegate(&delegate);
  nav->presentViewController(board, true);
  Application::shared().deliverTouch(centreOfButton(*board, 0));
  EXPECT_EQ(delegate.finished, 1);
  EXPECT_EQ(nav->visibleViewController(), director.get());
}

TEST_F(NavigationTest, LeaderboardWithoutDelegateClosesItself) {
  auto board = std::make_shared<LeaderboardViewController>();
  nav->presentViewController(board, true);
  // With no delegate to do it, the board has to leave the stack by itself.
  EXPECT_TRUE(Application::shared().dismissTopView());
  EXPECT_EQ(nav->visibleViewController(), director.get());
}

TEST_F(NavigationTest, SubviewsKeepTheOrderAdded) {
  class Box : public SystemView {
   public:
    Box() : SystemView("box", {0, 0, 1, 1}) {}
    std::string placeholderText() const override { return "box"; }
  };
  auto a = std::make_shared<Box>();
  auto b = std::make_shared<Box>();
  nav->addSubview(a);
  nav->addSubview(b);
  ASSERT_EQ(nav->subviews().size(), 2u);
  EXPECT_EQ(nav->subviews()[0], a);
  EXPECT_EQ(nav->subviews()[1], b);
  // Both were built with the name box; the second gets a number, so the two can be told apart.
  EXPECT_EQ(b->name(), "box2");
}

}  // namespace
}  // namespace pelmira
