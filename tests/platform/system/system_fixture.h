// A fresh process for each test: recording backends, no window, an empty call record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/shell/application.h"
#include "platform/shell/director_view_controller.h"
#include "platform/shell/navigation_controller.h"
#include "platform/shell/window.h"
#include "platform/system/call_log.h"

namespace pelmira {

class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application& app = Application::shared();
    app.reset();
    app.installBackends(SystemBackends::recording());
    app.setScreenHeight(568);
    CallLog::shared().clear();
  }
  void TearDown() override {
    Application::shared().reset();
    CallLog::shared().clear();
  }

  // A key window whose root is a navigation controller over a director that keeps its touches.
  void makeWindow() {
    director = std::make_shared<DirectorViewController>();
    director->setTouchHandler([this](ViewPoint p) { gameTouches.push_back(p); });
    nav = std::make_shared<NavigationController>(director);
    window = Window::create(Application::shared().applicationFrame());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    CallLog::shared().drain();  // each test looks at its own calls only
  }

  std::shared_ptr<DirectorViewController> director;
  std::shared_ptr<NavigationController> nav;
  std::shared_ptr<Window> window;
  std::vector<ViewPoint> gameTouches;
};

}  // namespace pelmira
