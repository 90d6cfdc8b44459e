// Actions that happen at one moment. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace pelmira {

class Place : public InstantAction {
 public:
  static std::shared_ptr<Place> create(Point position) { return std::make_shared<Place>(position); }
  explicit Place(Point position) : position_(position) {}

 protected:
  void execute() override;

 private:
  Point position_;
};

class Show : public InstantAction {
 public:
  static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }

 protected:
  void execute() override;
};

class Hide : public InstantAction {
 public:
  static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }

 protected:
  void execute() override;
};

// Sets the node's horizontal flip on or off.
class FlipX : public InstantAction {
 public:
  static std::shared_ptr<FlipX> create(bool flip) { return std::make_shared<FlipX>(flip); }
  explicit FlipX(bool flip) : flip_(flip) {}

 protected:
  void execute() override;

 private:
  bool flip_;
};

// Calls a function. The function may stop or start any actions, add nodes or ask the director
// for a scene replacement.
class CallFunc : public InstantAction {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
  }
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

 protected:
  void execute() override;

 private:
  std::function<void()> fn_;
};

// Calls a function with one shared object, which the action keeps alive as long as it lives.
template <class T>
class CallFuncWithObject : public InstantAction {
 public:
  using Function = std::function<void(const std::shared_ptr<T>&)>;

  static std::shared_ptr<CallFuncWithObject> create(Function fn, std::shared_ptr<T> object) {
    return std::make_shared<CallFuncWithObject>(std::move(fn), std::move(object));
  }
  CallFuncWithObject(Function fn, std::shared_ptr<T> object)
      : fn_(std::move(fn)), object_(std::move(object)) {}

  const std::shared_ptr<T>& object() const { return object_; }

 protected:
  // The action manager holds the running action, so the call may stop it safely.
  void execute() override {
    if (fn_) fn_(object_);
  }

 private:
  Function fn_;
  std::shared_ptr<T> object_;
};

}  // namespace pelmira
