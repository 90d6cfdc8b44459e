// Hosts the root view controller (the engine's director) and the system views presented modally over
// it, plus the advertising views laid over the engine's view. The visible view controller is the top
// presented view, or the root while nothing is presented; touches go to the visible one only.
// Main thread only. Presented views and subviews are shared with the caller.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/shell/system_view.h"
#include "platform/shell/view_controller.h"

namespace pelmira {

class NavigationController : public ViewController {
 public:
  explicit NavigationController(std::shared_ptr<ViewController> root);
  ~NavigationController() override;
  NavigationController(const NavigationController&) = delete;
  NavigationController& operator=(const NavigationController&) = delete;

  std::string name() const override { return "navigation"; }

  ViewController& rootViewController() const { return *root_; }
  // Records "navigation_bar_hidden" {"hidden"}. The bar is never drawn; the flag is kept.
  void setNavigationBarHidden(bool hidden);
  bool navigationBarHidden() const { return barHidden_; }

  // Records "present" {"view", "animated"}. Puts the view on top of the presented stack; a view that
  // is already presented stays where it is. Nothing is animated: the flag is only recorded.
  void presentViewController(std::shared_ptr<ViewController> view, bool animated);
  // Records "dismiss" {"view", "animated"} ("view" null when nothing is presented) and takes the top
  // presented view away.
  void dismissViewController(bool animated);
  // A presented view closing itself: records "dismiss" and takes that view away. False if it is not
  // presented here.
  bool dismiss(const ViewController& view, bool animated);

  // The top presented view, or null.
  ViewController* presentedViewController() const;
  // The top presented view, or the root while nothing is presented.
  ViewController* visibleViewController() const;
  const std::vector<std::shared_ptr<ViewController>>& presentedViewControllers() const { return presented_; }

  // Records "add_subview" {"view", "name" (the view's field name, when it has one)}. Each view lies above the
  // engine's view and above every view added before it.
  void addSubview(std::shared_ptr<SystemView> view);
  const std::vector<std::shared_ptr<SystemView>>& subviews() const { return subviews_; }

  // Routes a touch to the visible view controller.
  void touchBegan(ViewPoint p) override;
  // Presses the close button of the top presented view; false when nothing is presented or the view
  // has no close button.
  bool closeTop();

 private:
  void remove(size_t index, bool animated);

  std::shared_ptr<ViewController> root_;
  bool barHidden_ = false;
  std::vector<std::shared_ptr<ViewController>> presented_;
  std::vector<std::shared_ptr<SystemView>> subviews_;
};

}  // namespace pelmira
