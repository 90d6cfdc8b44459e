// Actions that change a node over a duration (seconds). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace pelmira {

// Moves the node by `delta` points from where it stands when the action starts.
class MoveBy : public IntervalAction {
 public:
  static std::shared_ptr<MoveBy> create(double duration, Point delta);
  MoveBy(double duration, Point delta) : IntervalAction(duration), delta_(delta) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  Point delta_;
  Point startPosition_;
};

// Jumps `jumps` times (parabolic arcs of `height` points) from the start position to `target`,
// ending exactly on it.
class JumpTo : public IntervalAction {
 public:
  static std::shared_ptr<JumpTo> create(double duration, Point target, float height, int jumps);
  JumpTo(double duration, Point target, float height, int jumps)
      : IntervalAction(duration), end_(target), height_(height), jumps_(jumps) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  Point end_;
  float height_;
  int jumps_;
  Point startPosition_;
};

// Turns to `degrees` (clockwise) the short way round.
class RotateTo : public IntervalAction {
 public:
  static std::shared_ptr<RotateTo> create(double duration, float degrees);
  RotateTo(double duration, float degrees) : IntervalAction(duration), end_(degrees) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  float end_;
  float startAngle_ = 0.0f;
  float delta_ = 0.0f;
};

class ScaleTo : public IntervalAction {
 public:
  static std::shared_ptr<ScaleTo> create(double duration, float scale);
  static std::shared_ptr<ScaleTo> create(double duration, float scaleX, float scaleY);
  ScaleTo(double duration, float scaleX, float scaleY)
      : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  float endX_, endY_;
  float startX_ = 1.0f, startY_ = 1.0f;
};

// Opacity from 0 to 255 (whatever it was before).
class FadeIn : public IntervalAction {
 public:
  static std::shared_ptr<FadeIn> create(double duration);
  explicit FadeIn(double duration) : IntervalAction(duration) {}

 protected:
  void update(double t) override;
};

// Opacity from 255 to 0 (whatever it was before).
class FadeOut : public IntervalAction {
 public:
  static std::shared_ptr<FadeOut> create(double duration);
  explicit FadeOut(double duration) : IntervalAction(duration) {}

 protected:
  void update(double t) override;
};

// Does nothing for its duration.
class DelayTime : public IntervalAction {
 public:
  static std::shared_ptr<DelayTime> create(double duration);
  explicit DelayTime(double duration) : IntervalAction(duration) {}

 protected:
  void update(double) override {}
};

}  // namespace pelmira
