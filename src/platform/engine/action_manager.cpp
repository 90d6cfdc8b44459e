#include "platform/engine/action_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/action.h"
#include "platform/engine/node.h"

namespace pelmira {

// Targets may already be gone: the entries are dropped without touching them.
ActionManager::~ActionManager() = default;

ActionManager::Moment::Moment(ActionManager& manager, double remaining)
    : manager_(manager), outer_(manager.moment_) {
  manager_.moment_ = remaining;
}

ActionManager::Moment::~Moment() {
  manager_.moment_ = outer_;
}

ActionManager::TargetSlot* ActionManager::slotOf(const Node* target) const {
  const auto found = index_.find(target);
  return found == index_.end() ? nullptr : found->second;
}

void ActionManager::addAction(std::shared_ptr<Action> action, Node* target) {
  if (!action) throw std::invalid_argument("addAction: null action");
  if (target == nullptr) throw std::invalid_argument("addAction: null target");
  action->start(target);
  TargetSlot* slot = slotOf(target);
  if (slot == nullptr) {
    slot = slots_.emplace_back(std::make_unique<TargetSlot>()).get();
    slot->target = target;
    index_.emplace(target, slot);
  }
  slot->entries.push_back({std::move(action)});
  // A waiting action begins when its node enters.
  if (updating_ && target->isRunning()) beginAtMoment(*slot, slot->entries.size() - 1);
}

void ActionManager::removeAction(Action* action, Node* target) {
  TargetSlot* slot = slotOf(target);
  if (slot == nullptr || action == nullptr) return;
  for (Entry& entry : slot->entries) {
    if (entry.action.get() != action) continue;
    // Released only when this function returns, or after the update: destroying it may destroy nodes.
    std::shared_ptr<Action> removed = std::move(entry.action);
    needsCompaction_ = true;
    removed->stop();
    if (updating_) {
      retired_.push_back(std::move(removed));
    } else {
      compact();
    }
    return;
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  TargetSlot* slot = slotOf(target);
  if (slot == nullptr) return;
  index_.erase(target);
  slot->target = nullptr;
  needsCompaction_ = true;
  std::vector<std::shared_ptr<Action>> removed;
  removed.reserve(slot->entries.size());
  for (Entry& entry : slot->entries) {
    if (entry.action) removed.push_back(std::move(entry.action));
  }
  for (const auto& action : removed) action->stop();
  if (updating_) {
    for (auto& action : removed) retired_.push_back(std::move(action));
  } else {
    compact();
  }
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  const TargetSlot* slot = slotOf(target);
  if (slot == nullptr) return 0;
  return static_cast<std::size_t>(std::count_if(slot->entries.begin(), slot->entries.end(),
                                                [](const Entry& e) { return e.action != nullptr; }));
}

void ActionManager::targetEntered(Node* target) {
  if (!updating_) return;
  TargetSlot* slot = slotOf(target);
  if (slot == nullptr) return;
  for (std::size_t j = 0; j < slot->entries.size(); ++j) {
    if (slot->entries[j].action && !slot->entries[j].settled) beginAtMoment(*slot, j);
  }
}

void ActionManager::beginAtMoment(TargetSlot& slot, std::size_t j) {
  Entry& entry = slot.entries[j];
  entry.fresh = true;
  entry.settled = true;
  freshPending_ = true;
  // Within a catch-up, a start at the moment that catch-up began would loop without end.
  if (catchingUp_ && !(moment_ + kTimeTolerance < budget_)) {
    entry.owed = moment_;
    return;
  }
  catchUps_.push_back({&slot, j, entry.action.get(), moment_});
}

void ActionManager::update(double dt) {
  if (updating_) throw std::logic_error("ActionManager::update re-entered");
  if (!(dt > 0.0)) dt = 0.0;
  // Restores the manager's state even if a callback throws out of the update.
  struct Scope {
    ActionManager& self;
    ~Scope() {
      self.updating_ = false;
      self.catchingUp_ = false;
      self.catchUps_.clear();
      self.moment_ = 0.0;
      self.compact();
      self.releaseRetired();
    }
  } scope{*this};
  updating_ = true;
  // Slots added during the pass hold only fresh entries, which the catch-up runs; the vector may
  // grow, so index it afresh. Slots are not freed before the update ends.
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TargetSlot& slot = *slots_[i];
    if (slot.target != nullptr && slot.target->isRunning()) updateSlot(slot, dt);
  }
  catchUp();
}

void ActionManager::updateSlot(TargetSlot& slot, double dt) {
  // Entries may be appended or cleared by callbacks: re-check the bounds at every step.
  for (std::size_t j = 0; j < slot.entries.size(); ++j) {
    if (slot.target == nullptr || !slot.target->isRunning()) return;
    Entry& entry = slot.entries[j];
    if (!entry.action || entry.fresh) continue;
    const double owed = entry.owed;
    entry.owed = 0.0;
    stepEntry(slot, j, dt + owed);
  }
}

void ActionManager::stepEntry(TargetSlot& slot, std::size_t j, double dt) {
  budget_ = dt;
  // A callback that stops it (or destroys its node) retires it until the update ends, so it
  // stays alive through its own step without a reference counted here.
  Action* action = slot.entries[j].action.get();
  action->step(dt);
  if (action->isDone() && j < slot.entries.size() && slot.entries[j].action.get() == action) {
    std::shared_ptr<Action> done = std::move(slot.entries[j].action);
    needsCompaction_ = true;
    done->stop();
    retired_.push_back(std::move(done));
  }
}

void ActionManager::catchUp() {
  catchingUp_ = true;
  // Each round runs the entries that began during the one before, in the order they began.
  while (!catchUps_.empty()) {
    std::vector<CatchUp> round;
    round.swap(catchUps_);
    for (const CatchUp& c : round) {
      TargetSlot& slot = *c.slot;
      // Stopped, or its node left, since it began: nothing to catch up.
      if (slot.target == nullptr || !slot.target->isRunning()) continue;
      if (c.index >= slot.entries.size() || slot.entries[c.index].action.get() != c.action) continue;
      stepEntry(slot, c.index, c.remaining);
    }
  }
  catchingUp_ = false;
}

void ActionManager::releaseRetired() {
  // Destroying an action may destroy nodes, which retire nothing now that the update is over, but
  // may still reach this manager: release a list of our own.
  std::vector<std::shared_ptr<Action>> released;
  released.swap(retired_);
  released.clear();
}

void ActionManager::compact() {
  if (freshPending_) {
    freshPending_ = false;
    for (const auto& slot : slots_) {
      for (Entry& entry : slot->entries) entry.fresh = entry.settled = false;
    }
  }
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  for (const auto& slot : slots_) {
    std::erase_if(slot->entries, [](const Entry& e) { return e.action == nullptr; });
    if (slot->target != nullptr && slot->entries.empty()) {
      index_.erase(slot->target);
      slot->target = nullptr;
    }
  }
  std::erase_if(slots_, [](const std::unique_ptr<TargetSlot>& s) { return s->target == nullptr; });
}

}  // namespace pelmira
