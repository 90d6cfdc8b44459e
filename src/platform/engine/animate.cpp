/*
 * Turns the time elapsed into a frame number and hands that frame to the sprite only when the
 * number changes.
 */
#include "platform/engine/animate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/sprite.h"

namespace pelmira {

std::shared_ptr<Animate> Animate::create(Animation animation) {
  return std::make_shared<Animate>(std::move(animation));
}

Animate::Animate(Animation animation)
    : IntervalAction(animation.duration()), animation_(std::move(animation)) {}

void Animate::start(Node* target) {
  if (dynamic_cast<Sprite*>(target) == nullptr) throw std::logic_error("Animate needs a sprite");
  IntervalAction::start(target);
  // Forgets the last run's frame, so a restart shows its first frame even when the index is the
  // same.
  anyShown_ = false;
}

void Animate::update(double t) {
  const std::uint64_t frameCount = animation_.frames.size();
  if (frameCount == 0) return;
  const std::uint64_t total = frameCount * animation_.loops;
  if (total == 0) return;
  std::uint64_t index = total - 1;
  if (t < 1.0 && animation_.delayPerFrame > 0.0) {
    // With 4 frames of 0.1 s and 2 loops, total is 8; at 0.55 s the slot is 5, so frame 1 of the
    // second round shows.
    const double slot = std::floor((elapsed() + kTimeTolerance) / animation_.delayPerFrame);
    index = std::min(total - 1, static_cast<std::uint64_t>(std::max(0.0, slot)));
  }
  if (anyShown_ && index == shownIndex_) return;
  anyShown_ = true;
  shownIndex_ = index;
  static_cast<Sprite*>(target())->setDisplayFrame(animation_.frames[index % frameCount]);
}

}  // namespace pelmira
