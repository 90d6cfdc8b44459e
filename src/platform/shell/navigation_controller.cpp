/*
 * Keeps the modally presented views as a stack over a root that is never removed; the last element
 * is on top and takes touches and close requests. Each presented view points back to its
 * controller through presenting_, set on presentation and cleared on removal, which also marks it
 * as taken. Both ways of dismissing end in remove, so logging, unlinking and the didDismiss call
 * happen in one order.
 */
#include "platform/shell/navigation_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/system/call_log.h"

namespace pelmira {

NavigationController::NavigationController(std::shared_ptr<ViewController> root) : root_(std::move(root)) {
  if (!root_) throw std::invalid_argument("NavigationController needs a root view controller");
}

NavigationController::~NavigationController() {
  // Views are shared and may outlive this controller, so their back pointers are cleared before it
  // goes.
  for (auto& view : presented_) view->presenting_ = nullptr;
}

void NavigationController::setNavigationBarHidden(bool hidden) {
  CallLog::shared().record("navigation_bar_hidden", Json::object().set("hidden", hidden));
  barHidden_ = hidden;
}

void NavigationController::presentViewController(std::shared_ptr<ViewController> view, bool animated) {
  if (!view) return;
  CallLog::shared().record("present", Json::object().set("view", view->name()).set("animated", animated));
  // Refuses a view that is already up, here or on another controller; the request has been logged
  // by then.
  if (view->presenting_ != nullptr) return;
  view->presenting_ = this;
  presented_.push_back(view);
  // Called last, so the view is already on the stack and linked if its callback looks at the
  // controller or dismisses itself.
  view->didPresent();
}

void NavigationController::dismissViewController(bool animated) {
  if (presented_.empty()) {
    CallLog::shared().record("dismiss", Json::object().set("view", nullptr).set("animated", animated));
    return;
  }
  remove(presented_.size() - 1, animated);
}

bool NavigationController::dismiss(const ViewController& view, bool animated) {
  // The view need not be on top: with A below B, dismissing A leaves B presented.
  auto it =
      std::find_if(presented_.begin(), presented_.end(), [&](const auto& p) { return p.get() == &view; });
  if (it == presented_.end()) return false;
  remove(static_cast<size_t>(it - presented_.begin()), animated);
  return true;
}

// The index must be valid; both callers make sure of that beforehand.
void NavigationController::remove(size_t index, bool animated) {
  std::shared_ptr<ViewController> view = presented_[index];  // keeps it alive through didDismiss
  CallLog::shared().record("dismiss", Json::object().set("view", view->name()).set("animated", animated));
  presented_.erase(presented_.begin() + static_cast<std::ptrdiff_t>(index));
  // The view is off the stack and unlinked before didDismiss runs, so that callback could present
  // it again.
  view->presenting_ = nullptr;
  view->didDismiss();
}

ViewController* NavigationController::presentedViewController() const {
  return presented_.empty() ? nullptr : presented_.back().get();
}

ViewController* NavigationController::visibleViewController() const {
  return presented_.empty() ? root_.get() : presented_.back().get();
}

void NavigationController::addSubview(std::shared_ptr<SystemView> view) {
  if (!view) return;
  Json args = Json::object().set("view", view->name());
  if (!view->fieldName().empty()) args.set("name", view->fieldName());
  CallLog::shared().record("add_subview", std::move(args));
  subviews_.push_back(std::move(view));
}

void NavigationController::touchBegan(ViewPoint p) {
  // Hold the view: its answer may dismiss it.
  std::shared_ptr<ViewController> target = presented_.empty() ? root_ : presented_.back();
  target->touchBegan(p);
}

bool NavigationController::closeTop() {
  if (presented_.empty()) return false;
  // Held by shared pointer because closing may take the view off the stack and drop its last other
  // reference.
  std::shared_ptr<ViewController> top = presented_.back();
  return top->close();
}

}  // namespace pelmira
