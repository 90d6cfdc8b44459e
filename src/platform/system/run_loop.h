// The main thread's run loop as far as system timers go: it keeps the scheduled repeating timers
// and fires those that are due when the application loop ticks it, once per frame, by the frame
// clock (Clock::shared().frameTime(), which never goes back). Owned by the Application; a new
// process (Application::reset) starts with none. Main thread only.
#pragma once

#include <memory>
#include <vector>

namespace pelmira {

class RepeatingTimer;

class RunLoop {
 public:
  // A tick this close before its time counts as due: frames of 1/60 s add up to a whole second
  // only to within rounding.
  static constexpr double kTolerance = 1e-6;

  // The run loop's time: the frame clock.
  double now() const;
  void add(std::shared_ptr<RepeatingTimer> timer);
  // Fires, in the order scheduled, every valid timer whose tick has come by the frame clock, each at
  // most once; then lets go of the invalidated ones.
  void fireDue();
  // Lets go of every timer without firing it (a killed process).
  void clear() { timers_.clear(); }
  // Timers scheduled and not invalidated.
  std::size_t size() const;

 private:
  std::vector<std::shared_ptr<RepeatingTimer>> timers_;
};

}  // namespace pelmira
