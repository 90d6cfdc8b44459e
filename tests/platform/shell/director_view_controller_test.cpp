/*
 * Follows a touch from the application through the window and navigation controller to a layer in
 * the running scene. The application takes points with y downwards, the layer stores them with y
 * upwards, and a presented view stops them on the way.
 */
#include "platform/shell/director_view_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/shell/panel_view_controller.h"
#include "platform/system/system_fixture.h"

namespace pelmira {
namespace {

class TouchLayer : public Layer {
 public:
  void touchesBegan(const std::vector<Touch>& touches) override {
    // Converted here because the touch arrives in view coordinates.
    for (const auto& t : touches) seen.push_back(Director::shared().convertToGL(t.locationInView));
  }
  std::vector<Point> seen;
};

class DirectorViewControllerTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    Director::resetShared();
    // The flip depends on this height: a touch at y becomes 568 - y.
    Director::shared().setWinSize({320, 568});
    auto scene = Scene::create();
    layer = std::make_shared<TouchLayer>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    Director::shared().runWithScene(scene);
    root = std::make_shared<DirectorViewController>();
    nav = std::make_shared<NavigationController>(root);
    window = Window::create(Application::shared().applicationFrame());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // Lets go of the layer before the director that runs its scene is reset.
    layer.reset();
    Director::resetShared();
    SystemTest::TearDown();
  }
  std::shared_ptr<TouchLayer> layer;
  std::shared_ptr<DirectorViewController> root;
};

TEST_F(DirectorViewControllerTest, TouchesReachTheRunningSceneInEngineCoordinatesUnlessAViewIsPresented) {
  Application::shared().deliverTouch({30, 100});
  ASSERT_EQ(layer->seen.size(), 1u);
  // 568 - 100 = 468, with x unchanged.
  EXPECT_EQ(layer->seen[0], (Point{30, 468}));

  nav->presentViewController(
      std::make_shared<InfoPanelViewController>("ranking", "t", std::vector<std::string>{}), true);
  Application::shared().deliverTouch({30, 100});
  // The count stays at one: the presented panel kept the touch from the layer.
  EXPECT_EQ(layer->seen.size(), 1u);

  nav->dismissViewController(true);
  Application::shared().deliverTouch({160, 0});
  ASSERT_EQ(layer->seen.size(), 2u);
  // The top edge, y 0, maps to the full height.
  EXPECT_EQ(layer->seen[1], (Point{160, 568}));
}

}  // namespace
}  // namespace pelmira
