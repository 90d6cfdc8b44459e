/*
 * Shows an alert with three buttons and answers it by index through Application or by a touch on a
 * button, recording what the delegate hears. The alert closes before its delegate is told. While
 * it is up it takes the touches, so neither the game nor a presented view beneath it receives
 * them.
 */
#include "platform/services/alert_view.h"

#include <gtest/gtest.h>

#include "platform/shell/panel_layout.h"
#include "platform/system/system_fixture.h"

namespace pelmira {
namespace {

// Asks the alert for its visibility inside the callback, the one moment at which the order of
// closing and answering can be seen. `stillShown` starts true, so a delegate that is never called
// cannot pass for a closed alert.
class AnswerRecorder : public AlertViewDelegate {
 public:
  void alertViewClickedButtonAtIndex(AlertView& alert, int64_t index) override {
    answers.push_back(index);
    stillShown = alert.isVisible();
  }
  std::vector<int64_t> answers;
  bool stillShown = true;
};

class AlertTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    makeWindow();
    alert = AlertView::create();
    alert->setMessage("m");
    for (const char* b : {"A", "B", "C"}) alert->addButtonWithTitle(b);
    alert->setDelegate(&delegate);
  }
  ViewPoint buttonCentre(int index) const {
    ViewRect screen = Application::shared().applicationFrame();
    // Uses layoutPanel with the application's frame to find where the button lies, so the tests
    // hold no coordinates of their own. An index without a button makes `at` throw.
    ViewRect r = layoutPanel(alert->panel(), screen.width, screen.height).buttons.at(index).frame;
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  std::shared_ptr<AlertView> alert;
  // Handed to the alert by address, so it has to exist for as long as the alert may be answered.
  AnswerRecorder delegate;
};

TEST_F(AlertTest, ButtonsAreIndexedInTheOrderAdded) {
  auto other = AlertView::create();
  EXPECT_EQ(other->addButtonWithTitle("x"), 0);
  EXPECT_EQ(other->addButtonWithTitle("y"), 1);
}

TEST_F(AlertTest, AnswerReachesTheDelegateWithTheIndexAfterTheAlertCloses) {
  for (int64_t index : {0, 1, 2}) {
    // The same alert is shown again on each round, so closing must leave its buttons and delegate
    // in place.
    alert->show();
    ASSERT_EQ(Application::shared().topAlert(), alert.get());
    EXPECT_TRUE(Application::shared().answerAlert(index));
    ASSERT_FALSE(delegate.answers.empty());
    EXPECT_EQ(delegate.answers.back(), index);
    EXPECT_FALSE(delegate.stillShown);
    EXPECT_EQ(Application::shared().topAlert(), nullptr);
  }
}

TEST_F(AlertTest, TouchOnAButtonAnswersWithItsIndex) {
  alert->show();
  Application::shared().deliverTouch({1, 1});  // outside the buttons: nothing
  EXPECT_TRUE(delegate.answers.empty());
  EXPECT_TRUE(alert->isVisible());
  Application::shared().deliverTouch(buttonCentre(2));
  ASSERT_EQ(delegate.answers.size(), 1u);
  EXPECT_EQ(delegate.answers[0], 2);
  EXPECT_TRUE(gameTouches.empty());
}

TEST_F(AlertTest, AnswersOutsideTheButtonsAreRefused) {
  EXPECT_FALSE(Application::shared().answerAlert(0));  // nothing shown
  alert->show();
  // The valid indices are 0 to 2, so 3 is the first one past the end. A refused answer leaves the
  // alert up and the delegate untold.
  EXPECT_FALSE(Application::shared().answerAlert(3));
  EXPECT_FALSE(Application::shared().answerAlert(-1));
  EXPECT_TRUE(delegate.answers.empty());
  EXPECT_TRUE(alert->isVisible());
  EXPECT_FALSE(Application::shared().dismissTopView());  // an alert has no close button
}

TEST_F(AlertTest, AlertLiesOverPresentedViewsWithoutChangingTheVisibleViewController) {
  auto view = std::make_shared<InfoPanelViewController>("compose", "t", std::vector<std::string>{});
  nav->presentViewController(view, false);
  alert->show();
  EXPECT_EQ(nav->visibleViewController(), view.get());
  Application::shared().deliverTouch(buttonCentre(1));
  ASSERT_EQ(delegate.answers.size(), 1u);
  EXPECT_EQ(delegate.answers[0], 1);
  EXPECT_EQ(nav->visibleViewController(), view.get());  // the touch did not reach the sheet
}

TEST_F(AlertTest, ShowRecordsTitleMessageAndButtons) {
  alert->show();
  auto calls = CallLog::shared().drain();
  // One entry means that creating the alert and adding its buttons log nothing; show makes the
  // record. A title that was never set is written as null, not left out.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].dump(), R"({"op": "alert", "title": null, "message": "m", "buttons": ["A", "B", "C"]})");
}

}  // namespace
}  // namespace pelmira
