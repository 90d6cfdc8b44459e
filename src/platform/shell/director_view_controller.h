// The root view controller that stands for the engine's director: it receives the touches that no
// presented system view takes and hands them to the director, which converts them to engine
// coordinates and gives them to the running scene's layers. A test may install its own handler.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/shell/view_controller.h"

namespace pelmira {

class DirectorViewController : public ViewController {
 public:
  using TouchHandler = std::function<void(ViewPoint)>;

  std::string name() const override { return "director"; }
  // Replaces the hand-over to the engine's director (none: back to the director).
  void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }
  void touchBegan(ViewPoint p) override;

 private:
  TouchHandler handler_;
};

}  // namespace pelmira
