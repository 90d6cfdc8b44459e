/*
 * Holds shared timers and, on each fireDue call, fires the due ones and then drops those no longer
 * valid.
 */
#include "platform/system/run_loop.h"

#include <algorithm>
#include <utility>

#include "platform/system/clock.h"
#include "platform/system/repeating_timer.h"

namespace pelmira {

double RunLoop::now() const {
  return Clock::shared().frameTime();
}

void RunLoop::add(std::shared_ptr<RepeatingTimer> timer) {
  if (timer) timers_.push_back(std::move(timer));
}

void RunLoop::fireDue() {
  // The time is read once, so all timers in a pass are judged against the same moment. A timer
  // added during the pass waits for the next call, and one invalidated by an earlier target is
  // skipped.
  const double time = now();
  // A target may schedule or invalidate timers: walk a copy.
  const std::vector<std::shared_ptr<RepeatingTimer>> timers = timers_;
  for (const auto& timer : timers) {
    if (timer->isValid() && timer->fireTime() <= time + kTolerance) timer->fire(time);
  }
  std::erase_if(timers_, [](const auto& t) { return !t->isValid(); });
}

std::size_t RunLoop::size() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->isValid(); }));
}

}  // namespace pelmira
