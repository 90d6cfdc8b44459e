// Runs the actions of every node, once per frame. Owned by the Director; main thread only.
//
// Survives any callback: an action's call may stop actions of its own node or of any other,
// start new ones, create or destroy nodes. Targets are visited in the order they first got an
// action, and a node's actions in the order they were started.
//
// An action started during an update (or waiting on a node that enters during one) begins at the
// moment of the step that started it: once the frame's other actions have run, it advances in the
// same update by the time the frame had left after that moment (an instant step's leftover, see
// Moment; the end of the frame outside any step), so its first step shows in that frame and chains
// handed on from call to call keep their timeline. A start that comes at the very moment at which
// the action running it began its own catch-up (no time passed: a loop of zero length) is not
// caught up again in this update: it takes the time it is owed with its first step in the next.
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

  // Set by an instant step around its run: the frame has `remaining` seconds left after the
  // step's moment, which is where what it starts begins. Restores the outer moment when it ends.
  class Moment {
   public:
    Moment(ActionManager& manager, double remaining);
    Moment(const Moment&) = delete;
    Moment& operator=(const Moment&) = delete;
    ~Moment();

   private:
    ActionManager& manager_;
    double outer_;
  };

  // Starts `action` on `target` (Action::start) and keeps it until it finishes or is stopped.
  void addAction(std::shared_ptr<Action> action, Node* target);
  void removeAction(Action* action, Node* target);
  void removeAllActionsFromTarget(Node* target);
  std::size_t numberOfRunningActionsInTarget(const Node* target) const;
  // Called when `target` enters the running scene: its waiting actions begin at this moment.
  void targetEntered(Node* target);

  // Advances by `dt` seconds the actions of every running target.
  void update(double dt);
  bool isUpdating() const { return updating_; }
  std::size_t targetCount() const { return index_.size(); }

 private:
  struct Entry {
    std::shared_ptr<Action> action;
    bool fresh = false;    // started during the current update: not stepped by its main pass
    bool settled = false;  // fresh, and its catch-up is queued or carried over
    double owed = 0.0;     // time carried over from the frame it began in, added to its next step
  };
  struct TargetSlot {
    Node* target = nullptr;  // null once removed
    std::vector<Entry> entries;
    bool pendingErase = false;
  };
  // An entry that began during this update, to advance by the time left after its moment.
  struct CatchUp {
    TargetSlot* slot;
    std::size_t index;
    const Action* action;
    double remaining;
  };

  TargetSlot* slotOf(const Node* target) const;
  void updateSlot(TargetSlot& slot, double dt);
  // Steps entry j of the slot by dt and retires it once it is done.
  void stepEntry(TargetSlot& slot, std::size_t j, double dt);
  // Entry j of the slot begins at the current moment.
  void beginAtMoment(TargetSlot& slot, std::size_t j);
  // Runs the catch-ups, round after round, until none is left.
  void catchUp();
  void compact();
  // Destroys the actions stopped or finished during the update.
  void releaseRetired();

  std::vector<std::unique_ptr<TargetSlot>> slots_;
  std::unordered_map<const Node*, TargetSlot*> index_;
  bool updating_ = false;
  bool catchingUp_ = false;
  bool needsCompaction_ = false;
  bool freshPending_ = false;
  // Time left in the frame after the moment being run (0, the frame's end, outside any step).
  double moment_ = 0.0;
  // The time the entry being stepped was given in this update.
  double budget_ = 0.0;
  std::vector<CatchUp> catchUps_;
  // Actions stopped or finished during an update, kept alive until it ends.
  std::vector<std::shared_ptr<Action>> retired_;
};

}  // namespace pelmira
