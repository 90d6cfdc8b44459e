// The dialog advertisement wait of the launch counter: a system timer every second that shows the
// dialog once its content has loaded, or once more than 10 seconds of the wall clock have passed.
#include <any>
#include <utility>

#include "app/app_controller.h"
#include "platform/services/dialog_ad_agent.h"
#include "platform/shell/window.h"
#include "platform/system/clock.h"
#include "platform/system/repeating_timer.h"
#include "platform/system/system_log.h"

namespace pelmira {
namespace {

constexpr double kTickSeconds = 1.0;
constexpr double kLongestWait = 10.0;  // seconds of the wall clock

// The timer's user information.
struct DialogWait {
  std::shared_ptr<DialogAdAgent> agent;
  double started;  // wall clock, seconds since the epoch
};

}  // namespace

void AppController::startDialogWait(std::shared_ptr<DialogAdAgent> agent) {
  DialogWait wait{std::move(agent), Clock::shared().wallClock()};
  dialogWait_ = RepeatingTimer::scheduled(
      kTickSeconds, [this](RepeatingTimer& timer) { endSplashScreenWhenNeeded(timer); }, std::move(wait));
}

void AppController::endSplashScreenWhenNeeded(RepeatingTimer& timer) {
  systemLog("%s", __func__);
  const auto* wait = std::any_cast<DialogWait>(&timer.userInfo());
  if (wait == nullptr || !wait->agent) return;
  if (wait->agent->hasLoaded()) {
    systemLog("Quenby basic content is ready");
  } else if (Clock::shared().wallClock() - wait->started > kLongestWait) {
    systemLog("Quenby content is not available");
  } else {
    return;  // the next tick comes a second later
  }
  if (window_) window_->setRootViewController(navController_);
  wait->agent->showDialog();
  timer.invalidate();
}

}  // namespace pelmira
