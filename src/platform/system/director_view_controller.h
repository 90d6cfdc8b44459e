// The root view controller that stands for the engine's director: it receives the touches that no
// presented system view takes and hands them to the engine through an installed handler.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/system/view_controller.h"

namespace pelmira {

class DirectorViewController : public ViewController {
 public:
  using TouchHandler = std::function<void(ViewPoint)>;

  std::string name() const override { return "director"; }
  // The handler converts the point to engine coordinates (y up) and dispatches it; none drops it.
  void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }
  void touchBegan(ViewPoint p) override {
    if (handler_) handler_(p);
  }

 private:
  TouchHandler handler_;
};

}  // namespace pelmira
