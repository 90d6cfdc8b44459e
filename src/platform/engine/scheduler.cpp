/*
 * Keeps one-shot calls in a vector where a null target marks an entry as finished or cancelled.
 * unscheduleAll and the update loop only set that mark, and erasing waits for the end of update,
 * so indexes stay valid while callbacks schedule or cancel.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/action.h"
#include "platform/engine/node.h"

namespace pelmira {

void Scheduler::scheduleOnce(Node* target, std::function<void()> fn, double delaySeconds) {
  if (target == nullptr) throw std::invalid_argument("scheduleOnce: null target");
  // A negative or NaN delay becomes 0. Storing `updating_` as `fresh` is what holds back a call
  // made from inside a callback until the next update.
  entries_.push_back({target, std::move(fn), delaySeconds > 0.0 ? delaySeconds : 0.0, 0.0, updating_});
}

void Scheduler::unscheduleAll(const Node* target) {
  // Destroyed after the loop: a function's captures may own nodes whose destruction comes back here.
  std::vector<std::function<void()>> dropped;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].target != target) continue;
    entries_[i].target = nullptr;
    dropped.push_back(std::move(entries_[i].fn));
  }
}

std::size_t Scheduler::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.target != nullptr; }));
}

void Scheduler::update(double dt) {
  if (updating_) throw std::logic_error("Scheduler::update re-entered");
  // Written as a negated test so that NaN also becomes 0 and cannot spoil the elapsed times.
  if (!(dt > 0.0)) dt = 0.0;
  // The destructor does the closing work so that it also runs when a callback throws; otherwise
  // `updating_` would stay set and later updates would throw.
  struct Scope {
    Scheduler& self;
    ~Scope() {
      self.updating_ = false;
      std::erase_if(self.entries_, [](const Entry& e) { return e.target == nullptr; });
      for (Entry& e : self.entries_) e.fresh = false;
    }
  } scope{*this};
  updating_ = true;
  // Calls may append entries (reallocating the vector): index it afresh each time.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].target == nullptr || entries_[i].fresh || !entries_[i].target->isRunning()) continue;
    entries_[i].elapsed += dt;
    // The tolerance lets steps whose sum lands a rounding error short of the delay still count as
    // due.
    if (entries_[i].elapsed + kTimeTolerance < entries_[i].delay) continue;
    // The function is moved out and the entry marked finished before the call, since the callback
    // may reallocate `entries_` or unschedule its own node.
    std::function<void()> fn = std::move(entries_[i].fn);
    entries_[i].target = nullptr;
    if (fn) fn();
  }
}

}  // namespace pelmira
