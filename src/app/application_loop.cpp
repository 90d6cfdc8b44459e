#include "app/application_loop.h"

#include <utility>

#include "platform/engine/director.h"
#include "platform/shell/application.h"

namespace pelmira {

ApplicationLoop::ApplicationLoop(std::function<double()> wallClock) : overlay_(std::move(wallClock)) {}

void ApplicationLoop::frame(double dt) {
  Application& application = Application::shared();
  application.update();
  application.runLoop().fireDue();
  overlay_.sync();
  Director::shared().mainLoop(dt);
}

}  // namespace pelmira
