#include "platform/system/clock.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/system/system_clock.h"

namespace pelmira {
namespace {

std::shared_ptr<Clock>& installedClock() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace

std::time_t Clock::time() const {
  const double seconds = std::floor(wallClock());
  // A wall clock outside time_t's range cannot be a date of this game; say so instead of wrapping.
  if (!(seconds >= -0x1p62 && seconds <= 0x1p62))
    throw std::out_of_range("wall clock outside the time_t range");
  return static_cast<std::time_t>(seconds);
}

Clock& Clock::shared() {
  return *installedClock();
}

void Clock::setShared(std::shared_ptr<Clock> clock) {
  installedClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace pelmira
