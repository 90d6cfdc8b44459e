// Actions: changes of a node over time, advanced by the ActionManager once per frame.
//
// Timing rules (seconds, elapsed time kept as double):
// - A finite action advances by the frame's time step and hands back the time it did not use;
//   sequences pass that leftover to their next step and repeats to their next round, so chains
//   do not drift.
// - An action counts as finished when its remaining time is within kTimeTolerance (1 us) of the
//   time available, so float sums of frame steps (1/60 s) reach their exact boundaries.
// - Instant actions (call, show, place, ...) run when their moment is reached, in the frame that
//   reaches it, in sequence order. A zero-length (or negative) interval completes at its first
//   advance, even with a time step of 0; with a step of 0 nothing else moves.
// - What an instant step starts (a call's new chain) begins at the step's moment: the ActionManager
//   advances it in the same frame by the time the frame has left after that moment.
// - A repeat of a zero-length action runs at most one round per frame.
//
// Ownership: nodes hold actions through the director's ActionManager (shared_ptr); composites
// own their members. An action instance runs on one node at a time. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace pelmira {

class Node;

inline constexpr double kTimeTolerance = 1e-6;

class Action {
 public:
  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  virtual ~Action() = default;

  // Attaches the action to `target` and resets it to its beginning. Throws std::logic_error if
  // it is already running.
  virtual void start(Node* target);
  // Advances by `dt` seconds (>= 0). Called once per frame for the actions a node runs.
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;
  // Detaches the action. Never touches the target (which may be going away).
  virtual void stop();

  Node* target() const { return target_; }
  // Started and neither finished nor stopped.
  bool isRunning() const { return target_ != nullptr && !isDone(); }

 protected:
  // Incremented by every start and stop: a composite that calls out (through an instant member)
  // compares it afterwards to learn that it was stopped or restarted meanwhile.
  std::uint64_t generation() const { return generation_; }

 private:
  Node* target_ = nullptr;
  std::uint64_t generation_ = 0;
};

// An action with a known length, which can be part of a sequence, spawn or repeat.
class FiniteTimeAction : public Action {
 public:
  // Length in seconds (never negative).
  double duration() const { return duration_; }

  void start(Node* target) override;
  void step(double dt) final { advance(dt); }
  bool isDone() const override { return done_; }

  // Advances by `dt` (>= 0) and returns the part of `dt` not used: 0 while the action still runs,
  // the rest once it finishes (and `dt` itself when it had already finished).
  virtual double advance(double dt) = 0;

 protected:
  explicit FiniteTimeAction(double duration);
  void markDone() { done_ = true; }

 private:
  double duration_;
  bool done_ = false;
};

// An action spread over its duration: update(t) is called with t from 0 to 1.
class IntervalAction : public FiniteTimeAction {
 public:
  void start(Node* target) override;
  double advance(double dt) override;
  double elapsed() const { return elapsed_; }

 protected:
  explicit IntervalAction(double duration) : FiniteTimeAction(duration) {}
  // Applies progress t in [0, 1] to the target; t == 1 exactly at the end.
  virtual void update(double t) = 0;

 private:
  double elapsed_ = 0.0;
};

// An action that happens at one moment and takes no time.
class InstantAction : public FiniteTimeAction {
 public:
  double advance(double dt) override;

 protected:
  InstantAction() : FiniteTimeAction(0.0) {}
  virtual void execute() = 0;
};

}  // namespace pelmira
