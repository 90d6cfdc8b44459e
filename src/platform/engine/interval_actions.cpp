/*
 * Turns a progress value t into node properties. The moving, turning and scaling actions record
 * the node's state in start(), which must therefore run before update(). Each update computes its
 * value from that fixed beginning instead of adding a step to the last one, so rounding errors do
 * not build up. The fades need no recorded state.
 */
#include "platform/engine/interval_actions.h"

#include <cmath>

#include "platform/engine/node.h"

namespace pelmira {

namespace {

float lerp(float from, float to, double t) {
  return from + static_cast<float>((to - from) * t);
}

}  // namespace

std::shared_ptr<MoveBy> MoveBy::create(double duration, Point delta) {
  return std::make_shared<MoveBy>(duration, delta);
}

void MoveBy::start(Node* target) {
  IntervalAction::start(target);
  startPosition_ = target->position();
}

// Writes an absolute position, so a change made to the position by other code during the move is
// lost at the next update.
void MoveBy::update(double t) {
  const auto f = static_cast<float>(t);
  target()->setPosition({startPosition_.x + delta_.x * f, startPosition_.y + delta_.y * f});
}

std::shared_ptr<JumpTo> JumpTo::create(double duration, Point target, float height, int jumps) {
  return std::make_shared<JumpTo>(duration, target, height, jumps);
}

void JumpTo::start(Node* target) {
  IntervalAction::start(target);
  startPosition_ = target->position();
}

void JumpTo::update(double t) {
  // Assigns the end point itself, since interpolating could miss it by a rounding error.
  if (t >= 1.0) {
    target()->setPosition(end_);
    return;
  }
  // Progress within the current jump. With 2 jumps, t = 0.25 gives arc 0.5 and a lift of the full
  // height; t = 0.5 wraps to arc 0, back on the straight line.
  const double arc = std::fmod(t * jumps_, 1.0);
  const double lift = 4.0 * height_ * arc * (1.0 - arc);
  const double x = startPosition_.x + (end_.x - startPosition_.x) * t;
  const double y = startPosition_.y + (end_.y - startPosition_.y) * t + lift;
  target()->setPosition({static_cast<float>(x), static_cast<float>(y)});
}

std::shared_ptr<RotateTo> RotateTo::create(double duration, float degrees) {
  return std::make_shared<RotateTo>(duration, degrees);
}

void RotateTo::start(Node* target) {
  IntervalAction::start(target);
  // fmod keeps the sign: -450 becomes -90.
  startAngle_ = std::fmod(target->rotation(), 360.0f);
  delta_ = std::fmod(end_, 360.0f) - startAngle_;
  if (delta_ > 180.0f) delta_ -= 360.0f;
  // From 350 to 10 the difference is -340, which becomes a turn of 20.
  if (delta_ < -180.0f) delta_ += 360.0f;
}

void RotateTo::update(double t) {
  // May pass 360: the turn from 350 to 10 ends at 370, which the next start() folds back to 10.
  target()->setRotation(startAngle_ + static_cast<float>(delta_ * t));
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scale) {
  return std::make_shared<ScaleTo>(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
  return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::start(Node* target) {
  IntervalAction::start(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(double t) {
  if (t >= 1.0) {
    target()->setScaleX(endX_);
    target()->setScaleY(endY_);
    return;
  }
  target()->setScaleX(lerp(startX_, endX_, t));
  target()->setScaleY(lerp(startY_, endY_, t));
}

std::shared_ptr<FadeIn> FadeIn::create(double duration) {
  return std::make_shared<FadeIn>(duration);
}

void FadeIn::update(double t) {
  // Truncates, so t = 0.5 gives 127. t must stay within 0..1 for the value to fit the byte.
  target()->setOpacity(static_cast<std::uint8_t>(255.0 * t));
}

std::shared_ptr<FadeOut> FadeOut::create(double duration) {
  return std::make_shared<FadeOut>(duration);
}

void FadeOut::update(double t) {
  target()->setOpacity(static_cast<std::uint8_t>(255.0 * (1.0 - t)));
}

std::shared_ptr<DelayTime> DelayTime::create(double duration) {
  return std::make_shared<DelayTime>(duration);
}

}  // namespace pelmira
