// Actions made of actions: sequence, spawn, repeat, repeat forever. Main thread only.
// Each owns its members; a member must not be used in two places at once.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/engine/action.h"

namespace pelmira {

using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

// Runs its steps one after another; a step's leftover time goes to the next step, and several
// steps that fall due in one frame all run in that frame, in order.
class Sequence : public FiniteTimeAction {
 public:
  static std::shared_ptr<Sequence> create(std::vector<FiniteActionPtr> steps);
  static std::shared_ptr<Sequence> create(std::initializer_list<FiniteActionPtr> steps) {
    return create(std::vector<FiniteActionPtr>(steps));
  }
  explicit Sequence(std::vector<FiniteActionPtr> steps);

  void start(Node* target) override;
  void stop() override;
  double advance(double dt) override;

 private:
  std::vector<FiniteActionPtr> steps_;
  std::size_t current_ = 0;
};

// Runs its members side by side; it lasts as long as the longest.
class Spawn : public FiniteTimeAction {
 public:
  static std::shared_ptr<Spawn> create(std::vector<FiniteActionPtr> members);
  static std::shared_ptr<Spawn> create(std::initializer_list<FiniteActionPtr> members) {
    return create(std::vector<FiniteActionPtr>(members));
  }
  explicit Spawn(std::vector<FiniteActionPtr> members);

  void start(Node* target) override;
  void stop() override;
  double advance(double dt) override;

 private:
  std::vector<FiniteActionPtr> members_;
};

// Runs `inner` `times` times (up to 4294967295); a round's leftover goes to the next round.
class Repeat : public FiniteTimeAction {
 public:
  static std::shared_ptr<Repeat> create(FiniteActionPtr inner, std::uint32_t times);
  Repeat(FiniteActionPtr inner, std::uint32_t times);

  void start(Node* target) override;
  void stop() override;
  double advance(double dt) override;
  std::uint32_t roundsDone() const { return rounds_; }

 private:
  FiniteActionPtr inner_;
  std::uint32_t times_;
  std::uint32_t rounds_ = 0;
};

// Runs `inner` over and over; never finishes by itself.
class RepeatForever : public Action {
 public:
  static std::shared_ptr<RepeatForever> create(FiniteActionPtr inner);
  explicit RepeatForever(FiniteActionPtr inner);

  void start(Node* target) override;
  void stop() override;
  void step(double dt) override;
  bool isDone() const override { return false; }

 private:
  FiniteActionPtr inner_;
};

}  // namespace pelmira
