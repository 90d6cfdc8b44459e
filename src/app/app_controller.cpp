/*
 * Creates the process-wide controller on first request and destroys it on reset, after which
 * references handed out earlier are no longer valid.
 */
#include "app/app_controller.h"

#include <utility>

#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/ad_icon_view.h"
#include "platform/shell/window.h"
#include "platform/system/repeating_timer.h"

namespace pelmira {
namespace {

// A function-local static, so the slot exists whenever it is first asked for.
std::unique_ptr<AppController>& sharedInstance() {
  static std::unique_ptr<AppController> instance;
  return instance;
}

}  // namespace

AppController& AppController::shared() {
  auto& instance = sharedInstance();
  if (!instance) instance = std::make_unique<AppController>();
  return *instance;
}

void AppController::resetShared() {
  sharedInstance().reset();
}

AppController::AppController() = default;

// The lock is empty when the timer is already gone, and nothing needs stopping.
AppController::~AppController() {
  // The dialog advertisement wait calls back into this object.
  if (auto timer = dialogWait_.lock()) timer->invalidate();
}

void AppController::setWindow(std::shared_ptr<Window> window) {
  window_ = std::move(window);
}

}  // namespace pelmira
