/*
 * Tracks an action's target, done flag and elapsed time; each start override calls its base first,
 * then resets its own state.
 */
#include "platform/engine/action.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/director.h"

namespace pelmira {

void Action::start(Node* target) {
  if (target == nullptr) throw std::invalid_argument("an action needs a target node");
  if (isRunning()) throw std::logic_error("the action is already running");
  target_ = target;
  ++generation_;
}

void Action::stop() {
  target_ = nullptr;
  ++generation_;
}

FiniteTimeAction::FiniteTimeAction(double duration) : duration_(duration > 0.0 ? duration : 0.0) {}

void FiniteTimeAction::start(Node* target) {
  Action::start(target);
  done_ = false;
}

void IntervalAction::start(Node* target) {
  FiniteTimeAction::start(target);
  elapsed_ = 0.0;
}

double IntervalAction::advance(double dt) {
  if (isDone()) return dt;
  const double remaining = duration() - elapsed_;
  // With 0.010 s remaining, a step of 0.016 finishes the action and returns 0.006.
  if (dt + kTimeTolerance >= remaining) {
    elapsed_ = duration();
    markDone();
    update(1.0);
    // Within the tolerance dt can be slightly less than remaining; max keeps the leftover from
    // going negative.
    return std::max(0.0, dt - remaining);
  }
  elapsed_ += dt;
  // No division by zero: a zero duration always takes the branch above.
  update(elapsed_ / duration());
  return 0.0;
}

double InstantAction::advance(double dt) {
  if (isDone()) return dt;
  // Marked before execute, so a restart from inside it is not overwritten as done.
  markDone();
  Director* director = Director::existing();
  if (director == nullptr) {
    execute();
    return dt;
  }
  // What the step starts begins at its moment, with the `dt` the frame has left after it.
  const ActionManager::Moment moment(director->actionManager(), dt);
  execute();
  return dt;
}

}  // namespace pelmira
