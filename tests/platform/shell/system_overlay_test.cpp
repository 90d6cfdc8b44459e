/*
 * Tests how reminders, ads, alerts and panels are drawn as engine nodes. sync() reads the current
 * state and puts labels and sprites under the overlay's root; the tests search those children by
 * text or type and touch the application where a label lies. A sync() can replace the nodes, so
 * they are looked up afresh after it. View coordinates have y downwards and node positions y
 * upwards, on a screen 320 by 568.
 */
#include "platform/shell/system_overlay.h"

#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/engine/fake_texture_loader.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/compose_view_controller.h"
#include "platform/shell/panel_layout.h"
#include "platform/system/system_fixture.h"
#include "support/temp_folder.h"

namespace pelmira {
namespace {

class SystemOverlayTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    Director::resetShared();
    auto loader = std::make_unique<FakeTextureLoader>();
    // Boxes are stretched from this texture; as it is one by one, a sprite's scale equals its size
    // in points.
    loader->add("dot_white.png", {1, 1});
    Director::shared().textureCache().setLoader(std::move(loader));
    Director::shared().setWinSize({320, 568});
    makeWindow();
  }
  void TearDown() override {
    // The overlay's root hangs under the director, so the overlay goes first.
    overlay.reset();
    Director::resetShared();
    SystemTest::TearDown();
  }

  // Finds labels by exact text among the root's direct children. The pointers are borrowed and end
  // with their nodes, so do not keep them across a sync() that rebuilds.
  std::vector<const Label*> labels(const std::string& text) const {
    std::vector<const Label*> out;
    for (const auto& child : overlay->root().children()) {
      if (auto* label = dynamic_cast<const Label*>(child.get()); label && label->string() == text)
        out.push_back(label);
    }
    return out;
  }
  std::vector<const Sprite*> boxes() const {
    std::vector<const Sprite*> out;
    for (const auto& child : overlay->root().children()) {
      if (auto* sprite = dynamic_cast<const Sprite*>(child.get())) out.push_back(sprite);
    }
    return out;
  }
  // A touch where a label is drawn, in system view coordinates.
  static ViewPoint viewPointOf(const Label& label) { return {label.position().x, 568 - label.position().y}; }

  // Moved by hand. It is declared before the overlay, whose clock reads it through this.
  double now = 5000;
  std::unique_ptr<SystemOverlay> overlay = std::make_unique<SystemOverlay>([this] { return now; });
};

TEST_F(SystemOverlayTest, DueReminderIsShownInTheWindowOnceAndThenGoes) {
  testing::TempFolder dir;
  Application& app = Application::shared();
  // The desktop backends read the same clock and hand a due reminder to the overlay, which draws
  // it at the next sync().
  app.installBackends(SystemBackends::desktop(
      dir.path(), [this] { return now; }, [this](const LocalNotification& n) { overlay->showReminder(n); }));
  LocalNotification reminder;
  reminder.fireDate = now + 60;
  reminder.alertBody = "加速力已经达到最大值了！！";
  reminder.badgeNumber = 1;
  app.scheduleLocalNotification(reminder);

  // update() goes before sync(), so a reminder that falls due in a frame is drawn in that same
  // frame.
  auto frame = [&](double seconds) {
    now += seconds;
    app.update();
    overlay->sync();
  };
  frame(59);
  EXPECT_TRUE(labels(reminder.alertBody).empty());
  // 59 + 1 reaches the fire date exactly, which already counts as due.
  frame(1);
  EXPECT_EQ(labels(reminder.alertBody).size(), 1u);
  EXPECT_EQ(labels(SystemOverlay::kNoticeTitle).size(), 1u);
  // One second of frames, to show that a reminder already fired is not fired again.
  for (int i = 0; i < 60; ++i) frame(1.0 / 60);
  EXPECT_EQ(labels(reminder.alertBody).size(), 1u);  // still the one message, not a second
  frame(SystemOverlay::kNoticeSeconds);
  EXPECT_TRUE(labels(reminder.alertBody).empty());
  frame(3600);
  EXPECT_TRUE(labels(reminder.alertBody).empty());
  EXPECT_TRUE(app.scheduledLocalNotifications().empty());
}

TEST_F(SystemOverlayTest, ShownAdViewsAreLabelledBoxesAtTheirFrames) {
  auto banner = std::make_shared<AdBannerView>(ViewRect{0, 518, 320, 50});
  banner->setAccount("k", "100001");
  nav->addSubview(banner);
  auto loader = AdIconLoader::create();
  auto icon = std::make_shared<AdIconView>(ViewRect{3, 10, 75, 75});
  loader->addIconView(icon);
  loader->setAccount("k", "200001");
  nav->addSubview(icon);
  icon->setHidden(true);
  overlay->sync();

  ASSERT_EQ(labels("Banner ad 100001").size(), 1u);
  EXPECT_TRUE(labels("Icon 200001").empty());
  ASSERT_FALSE(boxes().empty());
  const Sprite& edge = *boxes()[0];  // the banner's outer box: bottom 50 points of the screen
  // View y 518 plus height 50 is 568, the lower screen edge, so the box starts at engine y 0.
  EXPECT_EQ(edge.position(), (Point{0, 0}));
  EXPECT_EQ(edge.scaleX(), 320);
  EXPECT_EQ(edge.scaleY(), 50);
  EXPECT_EQ(edge.textureFile(), "dot_white.png");

  banner->setHidden(true);
  icon->setHidden(false);
  loader->pause();
  overlay->sync();
  EXPECT_TRUE(labels("Banner ad 100001").empty());
  ASSERT_EQ(labels("Icon 200001 (paused)").size(), 1u);
  // The label sits at the middle of the icon: 3 + 75 / 2 = 40.5 across and 10 + 75 / 2 = 47.5 down
  // from the top.
  EXPECT_EQ(labels("Icon 200001 (paused)")[0]->position(), (Point{40.5f, 568 - 47.5f}));
  EXPECT_EQ(labels("Game").size(), 1u);  // the caption is shown
}

TEST_F(SystemOverlayTest, AlertPanelButtonsAnswerWhereTheyAreDrawn) {
  class Recorder : public AlertViewDelegate {
   public:
    void alertViewClickedButtonAtIndex(AlertView&, int64_t index) override { answer = index; }
    int64_t answer = -1;
  } delegate;
  auto alert = AlertView::create();
  alert->setMessage("请在AppStore上给个评价鼓励我们吧！");
  for (const char* b : {"帮助", "以后不显示", "算了"}) alert->addButtonWithTitle(b);
  alert->setDelegate(&delegate);
  alert->show();
  overlay->sync();
  ASSERT_EQ(labels("以后不显示").size(), 1u);
  EXPECT_EQ(labels("请在AppStore上给个评价鼓励我们吧！").size(), 1u);

  // The second title added has index 1, so a touch on its label must answer 1.
  Application::shared().deliverTouch(viewPointOf(*labels("以后不显示")[0]));
  EXPECT_EQ(delegate.answer, 1);
  overlay->sync();
  EXPECT_TRUE(labels("以后不显示").empty());
}

TEST_F(SystemOverlayTest, PresentedPanelCloseButtonDismissesIt) {
  nav->presentViewController(std::make_shared<InfoPanelViewController>("offer_wall", "Recommended games",
                                                                       std::vector<std::string>{"x"}),
                             true);
  overlay->sync();
  ASSERT_EQ(labels(InfoPanelViewController::kCloseButton).size(), 1u);
  Application::shared().deliverTouch(viewPointOf(*labels(InfoPanelViewController::kCloseButton)[0]));
  EXPECT_EQ(nav->visibleViewController(), director.get());
  overlay->sync();
  EXPECT_TRUE(overlay->root().children().empty());
}

TEST_F(SystemOverlayTest, NodesAreRebuiltOnlyWhenThePictureChanges) {
  auto banner = std::make_shared<AdBannerView>(ViewRect{0, 518, 320, 50});
  nav->addSubview(banner);
  overlay->sync();
  // A weak_ptr tells a kept node from a freed one; comparing raw addresses could mislead when a
  // new node reuses the memory.
  std::weak_ptr<Node> first = overlay->root().children().at(0);
  overlay->sync();
  EXPECT_EQ(overlay->root().children().at(0), first.lock());
  banner->pause();  // the label changes
  overlay->sync();
  EXPECT_TRUE(first.expired());
}

// The compose sheet's screenshot is a sprite of a texture registered for it, placed where the panel
// layout puts the picture; a new screenshot replaces the texture and closing the sheet forgets it.
TEST_F(SystemOverlayTest, ComposeSheetShowsItsScreenshotAndForgetsItWhenClosed) {
  TextureCache& cache = Director::shared().textureCache();
  auto present = [&](int width, int height) {
    auto sheet = ComposeViewController::forTwitter();
    sheet->setInitialText("12,345");
    sheet->addImage(std::make_shared<RgbaImage>(width, height));
    nav->presentViewController(sheet, false);
    overlay->sync();
    return sheet;
  };
  // Other boxes are sprites too, so the picture is picked out by its texture name; null means none
  // is drawn.
  auto picture = [&]() -> const Sprite* {
    for (const Sprite* sprite : boxes())
      if (sprite->textureFile() == SystemOverlay::kPictureTexture) return sprite;
    return nullptr;
  };

  auto sheet = present(640, 1136);
  const Sprite* shown = picture();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->texture(), cache.find(SystemOverlay::kPictureTexture));
  EXPECT_EQ(shown->contentSize(), (Size{640, 1136}));
  const ViewRect frame = layoutPanel(sheet->panel(), 320, 568).image;
  // The sprite is placed by its lower left corner, so the y to flip is the bottom of the frame, y
  // + height.
  EXPECT_EQ(shown->position(), (Point{frame.x, 568 - (frame.y + frame.height)}));
  EXPECT_FLOAT_EQ(shown->scaleX() * 640, frame.width);
  EXPECT_FLOAT_EQ(shown->scaleY() * 1136, frame.height);

  // There is no sync() before the next sheet, so one drawn picture is followed directly by another
  // of a different size under the same texture name.
  nav->dismissViewController(false);
  present(300, 200);
  ASSERT_NE(picture(), nullptr);
  EXPECT_EQ(picture()->contentSize(), (Size{300, 200}));
  EXPECT_EQ(cache.find(SystemOverlay::kPictureTexture)->size(), (Size{300, 200}));

  // Counted so that closing is shown to drop one texture and leave the others.
  const std::size_t held = cache.size();
  nav->dismissViewController(false);
  overlay->sync();
  EXPECT_EQ(picture(), nullptr);
  EXPECT_EQ(cache.find(SystemOverlay::kPictureTexture), nullptr);
  EXPECT_EQ(cache.size(), held - 1);
}

TEST_F(SystemOverlayTest, HangsItselfUnderANewDirector) {
  overlay->sync();
  EXPECT_EQ(overlay->root().parent(), &Director::shared().overlay());
  Director::resetShared();
  // The new director comes with its own texture cache, which has to be given a loader again.
  Director::shared().textureCache().setLoader(std::make_unique<FakeTextureLoader>());
  // The old parent went with the old director, so sync() must attach the root to the new one.
  overlay->sync();
  EXPECT_EQ(overlay->root().parent(), &Director::shared().overlay());
}

}  // namespace
}  // namespace pelmira
