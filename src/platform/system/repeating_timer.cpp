#include "platform/system/repeating_timer.h"

#include <cmath>
#include <stdexcept>

#include "platform/shell/application.h"
#include "platform/system/clock.h"

namespace pelmira {

std::shared_ptr<RepeatingTimer> RepeatingTimer::scheduled(double interval, Target target, std::any userInfo) {
  if (!(interval > 0.0) || !std::isfinite(interval))
    throw std::invalid_argument("RepeatingTimer: the interval must be a positive number of seconds");
  RunLoop& loop = Application::shared().runLoop();
  std::shared_ptr<RepeatingTimer> timer(
      new RepeatingTimer(interval, std::move(target), std::move(userInfo), loop.now() + interval));
  loop.add(timer);
  return timer;
}

void RepeatingTimer::fire(double now) {
  // The next tick stays on the grid of the first one, past any ticks a long frame swallowed.
  do {
    fireTime_ += interval_;
  } while (fireTime_ <= now + RunLoop::kTolerance);
  auto self = shared_from_this();  // the target may drop the last other reference
  if (target_) target_(*this);
}

}  // namespace pelmira
