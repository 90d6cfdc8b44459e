// A screen-sized system view: the engine's host (the root) or a view presented over it.
// Owned through std::shared_ptr by whoever presents it; main thread only.
#pragma once

#include <string>

#include "platform/shell/view_geometry.h"

namespace pelmira {

class NavigationController;

class ViewController {
 public:
  virtual ~ViewController() = default;

  // Short name used in the call record ("director", "leaderboard", "compose", ...).
  virtual std::string name() const = 0;
  // A touch began at p (system view coordinates) while this view is the visible one.
  virtual void touchBegan(ViewPoint p) = 0;
  // What the window's close button (or the headless `dismiss`) does. False when the view has none.
  virtual bool close() { return false; }

  // Called by the navigation controller once this view is shown or taken away.
  virtual void didPresent() {}
  virtual void didDismiss() {}

  // The controller that presents this view, null while it is not presented.
  NavigationController* presentingController() const { return presenting_; }

 private:
  friend class NavigationController;
  NavigationController* presenting_ = nullptr;
};

}  // namespace pelmira
