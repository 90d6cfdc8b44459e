// A system timer that calls its target every `interval` seconds of the run loop's time until it is
// invalidated, with user information the target reads back. Scheduled on the Application's run loop,
// which the application loop ticks once per frame: a tick that falls within a frame fires then, and
// ticks missed by a long frame are not made up. Not an engine action: pausing or stopping the engine
// does not stop it. Create with RepeatingTimer::scheduled(); main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <utility>

namespace pelmira {

class RepeatingTimer : public std::enable_shared_from_this<RepeatingTimer> {
 public:
  using Target = std::function<void(RepeatingTimer&)>;

  // Schedules a new timer on Application::shared().runLoop(); its first tick comes `interval`
  // seconds (more than 0) from now. The run loop keeps it until it is invalidated.
  static std::shared_ptr<RepeatingTimer> scheduled(double interval, Target target, std::any userInfo);

  double timeInterval() const { return interval_; }
  const std::any& userInfo() const { return userInfo_; }
  bool isValid() const { return valid_; }
  // No further ticks; the run loop lets go of it.
  void invalidate() { valid_ = false; }

  // ---- Used by RunLoop ----
  double fireTime() const { return fireTime_; }
  // Calls the target once and sets the next tick after `now`.
  void fire(double now);

 private:
  RepeatingTimer(double interval, Target target, std::any userInfo, double firstTick)
      : interval_(interval),
        target_(std::move(target)),
        userInfo_(std::move(userInfo)),
        fireTime_(firstTick) {}

  double interval_;
  Target target_;
  std::any userInfo_;
  double fireTime_;
  bool valid_ = true;
};

}  // namespace pelmira
