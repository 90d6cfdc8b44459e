/*
 * Runs one turn of the loop in a fixed order. The overlay is synced after reminders, timers and
 * the save check, so what they show is up to date before the engine's frame.
 */
#include "app/application_loop.h"

#include <utility>

#include "platform/engine/director.h"
#include "platform/shell/application.h"
#include "platform/store/user_defaults.h"

namespace pelmira {

ApplicationLoop::ApplicationLoop(std::function<double()> wallClock) : overlay_(std::move(wallClock)) {}

void ApplicationLoop::frame(double dt) {
  Application& application = Application::shared();
  application.update();
  application.runLoop().fireDue();
  noticeUnsavedProgress();
  overlay_.sync();
  Director::shared().mainLoop(dt);
}

void ApplicationLoop::noticeUnsavedProgress() {
  const UserDefaults* store = UserDefaults::existingStandard();
  const bool failing = store != nullptr && store->savesFail();
  if (failing && !unsavedNoticed_) {
    overlay_.showNotice("Progress is not being saved.\nData folder: " + store->folder().string());
  }
  // Saves that go failing, failing, working, failing give notices on the first and fourth frames.
  unsavedNoticed_ = failing;
}

}  // namespace pelmira
