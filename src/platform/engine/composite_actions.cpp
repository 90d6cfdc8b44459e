/*
 * Builds actions out of other actions by handing time down and passing unused time back up: a
 * finite composite's advance returns what is left once the whole is done, and zero while it still
 * runs. Members are started on the composite's own target, and stop reaches only those still
 * running. A member's call may stop or restart the composite around it, so the loops note
 * generation() first and leave as soon as it differs, touching no state of the new run.
 */
#include "platform/engine/composite_actions.h"

#include <algorithm>
#include <stdexcept>

namespace pelmira {

namespace {

void requireMembers(const std::vector<FiniteActionPtr>& actions, const char* what) {
  for (const auto& action : actions) {
    if (!action) throw std::invalid_argument(std::string(what) + ": null member action");
  }
}

double sumOfDurations(const std::vector<FiniteActionPtr>& steps) {
  requireMembers(steps, "Sequence");
  double total = 0.0;
  for (const auto& step : steps) total += step->duration();
  return total;
}

double longestDuration(const std::vector<FiniteActionPtr>& members) {
  requireMembers(members, "Spawn");
  double longest = 0.0;
  for (const auto& member : members) longest = std::max(longest, member->duration());
  return longest;
}

// Hands the pointer back so that the check can sit in an initializer list, ahead of the first use
// of inner.
const FiniteActionPtr& requireInner(const FiniteActionPtr& inner) {
  if (!inner) throw std::invalid_argument("Repeat: null inner action");
  return inner;
}

void stopIfRunning(FiniteTimeAction& action) {
  if (action.isRunning()) action.stop();
}

}  // namespace

// --- Sequence ------------------------------------------------------------------------------------

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteActionPtr> steps) {
  return std::make_shared<Sequence>(std::move(steps));
}

// The base is initialized before steps_, so the durations are summed, and null steps rejected,
// while the vector is still whole.
Sequence::Sequence(std::vector<FiniteActionPtr> steps)
    : FiniteTimeAction(sumOfDurations(steps)), steps_(std::move(steps)) {}

void Sequence::start(Node* target) {
  FiniteTimeAction::start(target);
  current_ = 0;
  if (!steps_.empty()) steps_.front()->start(target);
}

void Sequence::stop() {
  // Once the last step is done current_ equals steps_.size(), so there is no step left to stop.
  if (current_ < steps_.size()) stopIfRunning(*steps_[current_]);
  FiniteTimeAction::stop();
}

double Sequence::advance(double dt) {
  if (isDone()) return dt;
  const auto run = generation();
  while (current_ < steps_.size()) {
    FiniteTimeAction& step = *steps_[current_];
    // With steps of 0.3 s and 0.5 s, advance(0.4) gets 0.1 back from the first step and gives it
    // to the second, which is still running, so the result is 0.
    dt = step.advance(dt);
    if (generation() != run) return 0.0;  // stopped or restarted by a call
    if (!step.isDone()) return 0.0;
    if (++current_ < steps_.size()) steps_[current_]->start(target());
  }
  // An empty sequence comes straight here and returns the whole dt.
  markDone();
  return dt;
}

// --- Spawn ---------------------------------------------------------------------------------------

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteActionPtr> members) {
  return std::make_shared<Spawn>(std::move(members));
}

Spawn::Spawn(std::vector<FiniteActionPtr> members)
    : FiniteTimeAction(longestDuration(members)), members_(std::move(members)) {}

void Spawn::start(Node* target) {
  FiniteTimeAction::start(target);
  for (const auto& member : members_) member->start(target);
}

void Spawn::stop() {
  for (const auto& member : members_) stopIfRunning(*member);
  FiniteTimeAction::stop();
}

double Spawn::advance(double dt) {
  if (isDone()) return dt;
  const auto run = generation();
  // The member that finishes last leaves the least time over.
  double leftover = dt;
  bool allDone = true;
  for (const auto& member : members_) {
    if (member->isDone()) continue;
    // Each member gets the full dt, not what another left over. Members of 0.2 s and 0.5 s given
    // 0.6 return 0.4 and 0.1, so the spawn returns 0.1.
    const double rest = member->advance(dt);
    if (generation() != run) return 0.0;
    if (member->isDone()) {
      leftover = std::min(leftover, rest);
    } else {
      allDone = false;
    }
  }
  if (!allDone) return 0.0;
  markDone();
  return leftover;
}

// --- Repeat --------------------------------------------------------------------------------------

std::shared_ptr<Repeat> Repeat::create(FiniteActionPtr inner, std::uint32_t times) {
  return std::make_shared<Repeat>(std::move(inner), times);
}

Repeat::Repeat(FiniteActionPtr inner, std::uint32_t times)
    : FiniteTimeAction(requireInner(inner)->duration() * static_cast<double>(times)),
      inner_(std::move(inner)),
      times_(times) {}

void Repeat::start(Node* target) {
  FiniteTimeAction::start(target);
  rounds_ = 0;
  // With zero times the inner action is never started, and the first advance finishes at once with
  // its dt unspent.
  if (times_ > 0) inner_->start(target);
}

void Repeat::stop() {
  stopIfRunning(*inner_);
  FiniteTimeAction::stop();
}

double Repeat::advance(double dt) {
  if (isDone()) return dt;
  const auto run = generation();
  const bool zeroLength = inner_->duration() <= kTimeTolerance;
  while (rounds_ < times_) {
    dt = inner_->advance(dt);
    if (generation() != run) return 0.0;
    if (!inner_->isDone()) return 0.0;
    // Leaves before another start, so the inner action stays finished after the last round. Three
    // rounds of 0.2 s given 0.7 leave 0.5, 0.3 and then 0.1, which is returned.
    if (++rounds_ == times_) break;
    inner_->start(target());
    if (zeroLength) return 0.0;  // one zero-length round per frame
  }
  markDone();
  return dt;
}

// --- RepeatForever -------------------------------------------------------------------------------

std::shared_ptr<RepeatForever> RepeatForever::create(FiniteActionPtr inner) {
  return std::make_shared<RepeatForever>(std::move(inner));
}

RepeatForever::RepeatForever(FiniteActionPtr inner) : inner_(requireInner(inner)) {}

void RepeatForever::start(Node* target) {
  Action::start(target);
  inner_->start(target);
}

void RepeatForever::stop() {
  stopIfRunning(*inner_);
  Action::stop();
}

void RepeatForever::step(double dt) {
  if (target() == nullptr) return;
  const auto run = generation();
  const bool zeroLength = inner_->duration() <= kTimeTolerance;
  while (true) {
    dt = inner_->advance(dt);
    if (generation() != run) return;
    if (!inner_->isDone()) return;
    inner_->start(target());
    // A round without length uses up no time, so going on would loop without end.
    if (zeroLength) return;
  }
}

}  // namespace pelmira
