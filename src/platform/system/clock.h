// Time sources of the game: a frame time for the frame loop and a wall clock for dates.
// Everything reads the time through Clock::shared(), so the headless runner and tests can install a
// VirtualClock and make a run reproducible. Main thread only.
#pragma once

#include <ctime>
#include <memory>

namespace pelmira {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the clock started; never goes backwards.
  virtual double frameTime() const = 0;
  // Seconds since the epoch (1970-01-01 00:00 UTC), with fractions; may jump either way.
  virtual double wallClock() const = 0;
  // Whole seconds since the epoch, as libc time() gives them (rounded down).
  std::time_t time() const;

  // The clock the application reads. The system clock until another is installed.
  static Clock& shared();
  // Installs a clock (shared ownership, so a caller may keep driving it); nullptr restores the system clock.
  static void setShared(std::shared_ptr<Clock> clock);
};

}  // namespace pelmira
