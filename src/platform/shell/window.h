// The application window: its bounds (points) and its root view controller. Made key, it is the one
// the Application hands touches to. Create with Window::create(); main thread only.
#pragma once

#include <memory>

#include "platform/shell/navigation_controller.h"
#include "platform/shell/view_geometry.h"

namespace pelmira {

class Window : public std::enable_shared_from_this<Window> {
 public:
  // Records "window_create" {"frame"}.
  static std::shared_ptr<Window> create(ViewRect bounds);

  ViewRect bounds() const { return bounds_; }
  // Records "window_root" {"view"}.
  void setRootViewController(std::shared_ptr<NavigationController> root);
  NavigationController* rootViewController() const { return root_.get(); }
  // The same, shared: holds the controller alive while a touch or a close runs through it.
  std::shared_ptr<NavigationController> sharedRootViewController() const { return root_; }
  // Records "window_make_key" and makes this the Application's key window.
  void makeKeyAndVisible();

 private:
  explicit Window(ViewRect bounds) : bounds_(bounds) {}

  ViewRect bounds_;
  std::shared_ptr<NavigationController> root_;
};

}  // namespace pelmira
