// Runs the actions of every node, once per frame. Owned by the Director; main thread only.
//
// Survives any callback: an action's call may stop actions of its own node or of any other,
// start new ones, create or destroy nodes. Targets are visited in the order they first got an
// action, and a node's actions in the order they were started. An action started during an
// update, or whose node enters during one, gets its first step in the next update.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pelmira {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  ~ActionManager();

  // Starts `action` on `target` (Action::start) and keeps it until it finishes or is stopped.
  void addAction(std::shared_ptr<Action> action, Node* target);
  void removeAction(Action* action, Node* target);
  void removeAllActionsFromTarget(Node* target);
  std::size_t numberOfRunningActionsInTarget(const Node* target) const;
  // Called when `target` enters the running scene (its actions wait until the next update).
  void targetEntered(Node* target);

  // Advances by `dt` seconds the actions of every running target.
  void update(double dt);
  bool isUpdating() const { return updating_; }
  std::size_t targetCount() const { return index_.size(); }

 private:
  struct Entry {
    std::shared_ptr<Action> action;
    bool fresh = false;  // started during the current update: skipped until the next
  };
  struct TargetSlot {
    Node* target = nullptr;  // null once removed
    std::vector<Entry> entries;
    bool pendingErase = false;
  };

  TargetSlot* slotOf(const Node* target) const;
  void updateSlot(TargetSlot& slot, double dt);
  void compact();
  // Destroys the actions stopped or finished during the update.
  void releaseRetired();

  std::vector<std::unique_ptr<TargetSlot>> slots_;
  std::unordered_map<const Node*, TargetSlot*> index_;
  bool updating_ = false;
  bool needsCompaction_ = false;
  bool freshPending_ = false;
  // Actions stopped or finished during an update, kept alive until it ends.
  std::vector<std::shared_ptr<Action>> retired_;
};

}  // namespace pelmira
